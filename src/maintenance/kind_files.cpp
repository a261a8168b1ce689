#include "maintenance/kind_files.h"

#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"

namespace tarvelo {

bool KindFilesCheck::allMissing() const { return static_cast<int>(missing.size()) == kMonths; }

KindFilesCheck CheckKindFiles(const std::string& dataDir, const std::string& kind) {
  KindFilesCheck check;
  std::vector<std::pair<std::string, int>> counts;  // present files and their rows
  for (int m = 0; m < kMonths; ++m) {
    const std::filesystem::path path = MonthFilePath(dataDir, MonthSuffix(m), kind);
    const std::string name = path.filename().string();
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
      check.missing.push_back(name);
      continue;
    }
    counts.emplace_back(name, static_cast<int>(ParseMonthFile(*bytes, name).size()));
  }
  if (counts.empty()) return check;
  // December's rows are the item list; when it is missing, the last file read.
  check.rows = counts.back().second;
  check.reference = counts.back().first;
  for (const auto& [name, rows] : counts)
    if (rows != check.rows) check.unevenRows.push_back(name);
  return check;
}

KindSnapshot::KindSnapshot(const std::string& dataDir, const std::string& kind) {
  for (int m = 0; m < kMonths; ++m) {
    std::filesystem::path path = MonthFilePath(dataDir, MonthSuffix(m), kind);
    std::optional<std::string> bytes = ReadWholeFile(path);
    files_.push_back({std::move(path), std::move(bytes)});
  }
}

std::vector<std::string> KindSnapshot::restore() const {
  std::vector<std::string> failed;
  for (const File& file : files_) {
    try {
      const std::optional<std::string> now = ReadWholeFile(file.path);
      if (now == file.bytes) continue;
      if (file.bytes) {
        WriteWholeFile(file.path, *file.bytes);
      } else {
        std::error_code ec;
        std::filesystem::remove(file.path, ec);
        if (ec) failed.push_back(file.path.filename().string());
      }
    } catch (const Error&) {
      failed.push_back(file.path.filename().string());
    }
  }
  return failed;
}

}  // namespace tarvelo
