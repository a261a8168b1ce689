#pragma once
// The thirteen month files of one kind as a whole: whether they can be
// rewritten safely, and how a kind left uneven is made whole again.
#include <string>
#include <utility>
#include <vector>

#include "core/file_set_change.h"

namespace tarvelo {

struct KindFilesCheck {
  std::vector<std::string> missing;     // names of files that do not exist
  std::vector<std::string> unevenRows;  // files whose row count differs from `reference`
  std::string reference;                // the December file, or the last one present
  int rows = 0;                         // row count of `reference`
  bool allMissing() const;
  bool complete() const { return missing.empty(); }
};

// Reads and parses each of the thirteen files of `kind`. Throws FileError
// (naming the file and line) for a damaged or unreadable file.
KindFilesCheck CheckKindFiles(const std::string& dataDir, const std::string& kind);

// How a kind whose files disagree (some missing, or row counts that differ,
// as a save interrupted by an older version left them) is made whole again:
// every file receives the rows it lacks from the file with the most rows,
// with zero amounts; the rows it has keep their amounts. Empty `files`: the
// kind needs no repair.
struct KindRepair {
  std::string reference;                 // the file with the most rows
  int rows = 0;                          // its row count
  std::vector<std::pair<std::string, int>> shortFiles;  // files with fewer rows and their counts
  std::vector<std::string> missingFiles;  // files created anew
  std::vector<FileReplacement> files;     // the new contents, written together
};

// Plans the repair from the files as they are. Throws FileError (naming the
// file) for a damaged or unreadable file: such a kind is never repaired.
KindRepair PlanKindRepair(const std::string& dataDir, const std::string& kind);

}  // namespace tarvelo
