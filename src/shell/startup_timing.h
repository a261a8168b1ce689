#pragma once
// Support for the start-up benchmark and the package check (not for users):
// with the environment variable TARVELO_BENCH_EXIT_WHEN_SHOWN=1 the program
// opens the main window straight from "tarvelo.ini", without the start
// screen; with TARVELO_BENCH_EXIT_WHEN_SHOWN=start it opens the start screen.
// Either way it ends as soon as that window has been painted once, and
// answers every message box with Cancel (messages go to stderr).
#include <QString>

namespace tarvelo {

class Dialogs;
class Launcher;

enum class StartupTiming { None, MainWindow, StartScreen };

StartupTiming StartupTimingRequested();
// Returns the exit code: 0 once the window was shown, 1 when it could not load.
int RunStartupTiming(StartupTiming timing, Launcher& launcher, Dialogs& dialogs);

}  // namespace tarvelo
