#pragma once
// The settings files of the year folder that name items ("zeiritsu.dat" and
// the others beside it), kept in step with the items: a renamed item keeps
// its settings, and the next year keeps those of the items it carries.
#include <set>
#include <string>
#include <vector>

#include "core/file_set_change.h"
#include "ledger/kind.h"

namespace tarvelo {

// The settings files to write, in the same all-or-nothing change as the
// month files, when item `from` is renamed to `newName`: each file that names
// it, with the name changed. A file that is missing, cannot be read, is
// damaged or does not name the item is left as it is. (The reduced rate of an
// item goes with its registration; see the item editor.)
std::vector<FileReplacement> SettingsOfRenamedItem(const std::string& dataDir, const ItemKey& from,
                                                   const std::string& newName);

// The settings files the next year starts with, for the items of `carried`:
// each file this year has, without the records of items the next year does
// not carry (a damaged file goes on as it is, for the user to mend there).
// Throws FileError when a file cannot be read.
std::vector<FileReplacement> SettingsForNextYear(const std::string& dataDir, const std::set<ItemKey>& carried);

}  // namespace tarvelo
