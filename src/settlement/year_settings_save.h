#pragma once
// Saving the settings file of a window of the year ("shohizei.dat",
// "kamoku.dat") as both windows do it: the year folder made when it is not
// there yet, and the user told when the file could not be saved.
#include <functional>
#include <string>

#include "core/tax_messages.h"
#include "platform/dialogs.h"

namespace tarvelo {

// Runs `write` (which writes `which` into `dataDir` through the one safe
// write). True when the new file is in place, also after a message that its
// writing could not be confirmed; false after a message that it was not saved.
bool SaveYearSettingsFile(Dialogs& dialogs, const std::string& dataDir, YearSettingsFile which,
                          const std::function<void()>& write);

}  // namespace tarvelo
