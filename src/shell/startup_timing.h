#pragma once
// Support for the start-up benchmark (not for users): with the environment
// variable TARVELO_BENCH_EXIT_WHEN_SHOWN=1 the program opens the main window
// straight from "tarvelo.ini", without the start screen, and ends as soon as
// the window has been painted once. It writes nothing; messages go to stderr.
#include <QString>

namespace tarvelo {

class Dialogs;
class Launcher;

bool StartupTimingRequested();
// Returns the exit code: 0 once the window was shown, 1 when it could not load.
int RunStartupTiming(Launcher& launcher, Dialogs& dialogs);

}  // namespace tarvelo
