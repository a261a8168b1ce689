/*
 * Reads each of the thirteen month files of a kind to tell whether they can be rewritten as a set,
 * and plans how to make them agree when they don't. CheckKindFiles compares every present file's
 * row count with one reference file. PlanKindRepair pads each short or missing file from the file
 * with the most rows, and returns the new contents to be written together.
 */
#include "maintenance/kind_files.h"

#include <optional>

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
  // With no file present, rows stays 0, reference stays empty and unevenRows stays empty, so
  // allMissing() alone describes the kind.
  if (counts.empty()) return check;
  // December's rows are the item list; when it is missing, the last file read.
  check.rows = counts.back().second;
  check.reference = counts.back().first;
  // For example, twelve files of 5 rows and one of 4 with December at 5: only the 4-row file is
  // listed.
  for (const auto& [name, rows] : counts)
    if (rows != check.rows) check.unevenRows.push_back(name);
  return check;
}

KindRepair PlanKindRepair(const std::string& dataDir, const std::string& kind) {
  KindRepair repair;
  std::vector<std::string> names(kMonths);
  std::vector<std::optional<std::vector<MonthRow>>> months(kMonths);
  int reference = -1;
  for (int m = 0; m < kMonths; ++m) {
    const std::filesystem::path path = MonthFilePath(dataDir, MonthSuffix(m), kind);
    names[m] = path.filename().string();
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) continue;
    months[m] = ParseMonthFile(*bytes, names[m]);
    // The most rows; of equal counts the later month (December first of all).
    if (reference < 0 || months[m]->size() >= months[reference]->size()) reference = m;
  }
  if (reference < 0) return repair;  // no file at all: a kind without items

  const std::vector<MonthRow>& full = *months[reference];
  repair.reference = names[reference];
  repair.rows = static_cast<int>(full.size());
  for (int m = 0; m < kMonths; ++m) {
    std::vector<MonthRow> rows = months[m].value_or(std::vector<MonthRow>{});
    // Files already as long as the reference are left out of `files`, so they are not rewritten.
    if (months[m] && rows.size() == full.size()) continue;
    if (months[m])
      repair.shortFiles.emplace_back(names[m], static_cast<int>(rows.size()));
    else
      repair.missingFiles.push_back(names[m]);
    // Only the name and attribute are copied, so added rows keep default amounts. For example, a
    // 3-row file against a 5-row reference gains rows 4 and 5, and a missing file gains all rows.
    for (std::size_t r = rows.size(); r < full.size(); ++r) {
      MonthRow& row = rows.emplace_back();
      row.name = full[r].name;
      row.attr = full[r].attr;
    }
    repair.files.push_back({names[m], EncodeMonthFile(rows)});
  }
  return repair;
}

}  // namespace tarvelo
