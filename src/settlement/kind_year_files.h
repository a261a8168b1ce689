#pragma once
// The twelve month files (January .. December) of one kind, read one after
// another with the checks every view of the whole year makes: a kind none of
// whose files exists has no items; otherwise every file must be there, and
// none may hold more rows than December, whose rows are the year's items
// (matched by position across the months).
#include <functional>
#include <string>

#include "ledger/month_table_reader.h"

namespace tarvelo {

// Calls `readFile(month, in, fileName)` for each month 1 .. 12 whose file
// exists, in month order, with a reader on the file's bytes; it reads the
// rows and returns how many it read. Returns false when none of the twelve
// files exists. Throws FileError naming the file when a file is missing while
// others exist or holds more rows than the December file, and passes on the
// FileError of a damaged file.
bool ReadKindMonthFiles(const std::string& dataDir, const char* kindCode,
                        const std::function<int(int month, MonthFileReader& in, const std::string& fileName)>& readFile);

}  // namespace tarvelo
