#pragma once
// The program folder: where "tarvelo.ini", the year folders and the folder
// of printed pages live. It is the folder named by the environment variable
// TARVELO_HOME when that is set (the installed program's launcher sets it to
// ~/Tarvelo, because an installed program cannot keep data beside itself),
// else the folder of the program file.
#include <QString>

namespace tarvelo {

struct ProgramFolderChoice {
  QString appDir;   // the program folder with a trailing '/'; empty when refused
  QString problem;  // why TARVELO_HOME cannot be used, for the user
};

// `tarveloHome`: the value of TARVELO_HOME (empty when it is not set).
// `programFileDir`: the folder that holds the program file. A TARVELO_HOME
// that is not an absolute path, or that names no folder, is refused with a
// message that says which. (A folder the program may not write to is refused
// by the instance lock, the first thing that writes there.)
ProgramFolderChoice ChooseProgramFolder(const QString& tarveloHome, const QString& programFileDir);

}  // namespace tarvelo
