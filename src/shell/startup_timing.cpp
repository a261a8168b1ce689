#include "shell/startup_timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "platform/dialogs.h"
#include "shell/launcher.h"
#include "shell/main_window.h"

namespace tarvelo {

namespace {
// Ends the event loop once its watched window has been painted.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};
}  // namespace

bool StartupTimingRequested() { return qEnvironmentVariable("TARVELO_BENCH_EXIT_WHEN_SHOWN") == QLatin1String("1"); }

int RunStartupTiming(Launcher& launcher, Dialogs& dialogs) {
  dialogs.setScriptedAnswerer([](const Dialogs::Shown& shown) {
    std::fprintf(stderr, "%s\n", shown.prompt.toLocal8Bit().constData());
    return kAnswerCancel;
  });
  if (!launcher.openMainWindow()) return 1;
  QuitAfterFirstPaint watcher;
  launcher.mainWindow()->installEventFilter(&watcher);
  return QCoreApplication::exec();
}

}  // namespace tarvelo
