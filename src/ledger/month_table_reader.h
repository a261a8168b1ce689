#pragma once
// Reading a month file one row at a time into storage that the caller keeps,
// so that a loader can read straight into its tables and reuse its strings:
// nothing is allocated per row or per field. ParseMonthFile and the year
// loader both read through it, with the same rules and errors.
#include <string>
#include <string_view>

#include "core/record_reader.h"
#include "ledger/day_sums.h"

namespace tarvelo {

// Throws FileError naming `displayName` and the line when the file ends
// inside a row, holds more than 100 rows, holds bytes that are not CP932 or
// numbers beyond the Currency range. The reader keeps a view of `bytes`.
class MonthFileReader {
 public:
  MonthFileReader(std::string_view bytes, const std::string& displayName) : in_(bytes, displayName) {}

  // Whether another row follows. Throws FileError when it would be row 101.
  bool hasNextRow();
  // Reads the row that hasNextRow() announced into the arguments (days
  // 1 .. 31; day 0 is left as it is).
  void readRow(std::string& name, std::string& attr, DayColumn& amount, DayColumn& settled);

 private:
  RecordReader in_;
  int rows_ = 0;
};

}  // namespace tarvelo
