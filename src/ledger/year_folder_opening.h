#pragma once
// What runs when a year folder is opened, before anything reads its files:
// a change of several files that a crash interrupted is finished, and the
// leftovers of interrupted saves (ours by name, their process gone) are
// removed, beside the program as well as in every folder beside it.
#include <string>

namespace tarvelo {

// `appDir`: the program folder; `dataDir`: the year folder being opened (it
// need not exist yet). Throws FileError when an interrupted change in
// `dataDir` cannot be finished: its files must then not be read. Problems in
// the other year folders are left for their own opening.
void PrepareYearFolder(const std::string& appDir, const std::string& dataDir);

}  // namespace tarvelo
