#include "shell/startup_timing.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/dialogs.h"
#include "platform/first_paint_probe.h"
#include "shell/launcher.h"
#include "shell/main_window.h"

namespace tarvelo {


bool StartupTimingRequested() { return qEnvironmentVariable("TARVELO_BENCH_EXIT_WHEN_SHOWN") == QLatin1String("1"); }

int RunStartupTiming(Launcher& launcher, Dialogs& dialogs) {
  dialogs.setScriptedAnswerer([](const Dialogs::Shown& shown) {
    std::fprintf(stderr, "%s\n", shown.prompt.toLocal8Bit().constData());
    return kAnswerCancel;
  });
  if (!launcher.openMainWindow()) return 1;
  FirstPaintProbe watcher;
  launcher.mainWindow()->installEventFilter(&watcher);
  return QCoreApplication::exec();
}

}  // namespace tarvelo
