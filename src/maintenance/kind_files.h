#pragma once
// The thirteen month files of one kind as a whole: whether they can be
// rewritten safely, and a copy of their bytes to put back after a failed save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// The bytes of the thirteen files before a save (nullopt: the file did not exist).
class KindSnapshot {
 public:
  KindSnapshot(const std::string& dataDir, const std::string& kind);
  // Puts every file back as it was: rewrites the changed ones and removes the
  // ones that did not exist. Returns the names of files that could not be
  // put back.
  std::vector<std::string> restore() const;

 private:
  struct File {
    std::filesystem::path path;
    std::optional<std::string> bytes;
  };
  std::vector<File> files_;
};

}  // namespace tarvelo
