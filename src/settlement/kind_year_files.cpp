/*
 * Reads a kind's January to December files in month order through the caller's callback, then
 * checks the year as a whole: no file at all means no items, a gap is an error, and no month may
 * report more rows than December.
 */
#include "settlement/kind_year_files.h"

#include <algorithm>
#include <array>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"

namespace tarvelo {

namespace {
constexpr int kYearMonths = 12;
}  // namespace

bool ReadKindMonthFiles(const std::string& dataDir, const char* kindCode,
                        const std::function<int(int month, MonthFileReader& in, const std::string& fileName)>& readFile) {
  std::array<std::string, kYearMonths + 1> names;
  std::array<bool, kYearMonths + 1> present{};
  std::array<int, kYearMonths + 1> rowCount{};
  // One buffer for the bytes serves all twelve files.
  std::string bytes;
  for (int m = 1; m <= kYearMonths; ++m) {
    const std::filesystem::path path = MonthFilePath(dataDir, MonthSuffix(m), kindCode);
    names[m] = path.filename().string();
    // A file that cannot be read counts as absent: the callback is not called for it, and its row
    // count stays 0.
    if (!ReadWholeFile(path, bytes)) continue;
    present[m] = true;
    MonthFileReader in(bytes, names[m]);
    rowCount[m] = readFile(m, in, names[m]);
  }

  // The search starts at element 1 because element 0 of each array is unused.
  if (std::find(present.begin() + 1, present.end(), true) == present.end()) return false;
  for (int m = 1; m <= kYearMonths; ++m) {
    if (!present[m]) throw FileError(FileMessage({FileTitle(names[m]), Situation::CannotRead, Reason::NotFound}));
  }
  const int decemberRows = rowCount[kYearMonths];
  // For example, March with 5 rows against December's 4 throws, naming both files.
  for (int m = 1; m < kYearMonths; ++m) {
    if (rowCount[m] > decemberRows)
      throw FileError(
          MoreItemsThanDecember(FileTitle(names[m]), rowCount[m], FileTitle(names[kYearMonths]), decemberRows));
  }
  return true;
}

}  // namespace tarvelo
