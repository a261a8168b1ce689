/*
 * Reads the benchmark variable and runs the benchmark: scripted answers print each prompt and
 * cancel it, the chosen window is opened through the launcher, and a FirstPaintProbe filters that
 * window's events while the event loop runs.
 */
#include "shell/startup_timing.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/dialogs.h"
#include "platform/first_paint_probe.h"
#include "shell/launcher.h"
#include "shell/main_window.h"
#include "shell/start_screen.h"

namespace tarvelo {

StartupTiming StartupTimingRequested() {
  const QString value = qEnvironmentVariable("TARVELO_BENCH_EXIT_WHEN_SHOWN");
  // Any other value, or the variable unset, means a normal run.
  if (value == QLatin1String("1")) return StartupTiming::MainWindow;
  if (value == QLatin1String("start")) return StartupTiming::StartScreen;
  return StartupTiming::None;
}

int RunStartupTiming(StartupTiming timing, Launcher& launcher, Dialogs& dialogs) {
  dialogs.setScriptedAnswerer([](const Dialogs::Shown& shown) {
    std::fprintf(stderr, "%s\n", shown.prompt.toLocal8Bit().constData());
    return kAnswerCancel;
  });
  QWidget* window = nullptr;
  if (timing == StartupTiming::StartScreen) {
    launcher.showStartScreen();
    window = launcher.startScreen();
  } else {
    // A failed load returns 1 before the event loop starts.
    if (!launcher.openMainWindow()) return 1;
    window = launcher.mainWindow();
  }
  FirstPaintProbe watcher;
  window->installEventFilter(&watcher);
  return QCoreApplication::exec();
}

}  // namespace tarvelo
