#pragma once
// The in-memory month table: one month ledger file of one kind, loaded with
// TukiLoad and written back with TukiSave.
//
// File format: per row one line `"name","attribute"` and 31 day lines
// `amount,settled`, every line ended by CR LF, texts in CP932.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "ledger/day_sums.h"
#include "ledger/kind.h"
#include "ledger/tax_rates.h"

namespace tarvelo {

struct MonthTable {
  std::array<std::string, kMaxRows + 1> ItemName{};   // row 0 unused
  std::array<std::string, kMaxRows + 1> ItemAttr{};
  std::array<DayColumn, kMaxRows + 1> DayAmount{};   // [row][day], day 0 unused
  std::array<DayColumn, kMaxRows + 1> DaySettled{};
  std::int16_t RowCount = 0;
  Currency MonthTotal;        // tax-adjusted total of the loaded file
  std::string FileMonth;      // "-0" .. "-12"
  std::string FileKind;       // "uri", "shi", "kei" in either letter case
};

// One parsed month file (used by the loaders, the rollover and other readers).
struct MonthRow {
  std::string name;
  std::string attr;
  DayColumn amount{};    // day 0 unused
  DayColumn settled{};
};

// Parses the bytes of a month file. Throws FileError naming `displayName` and
// the line when the file ends inside a row, holds more than 100 rows, holds
// bytes that are not CP932 or numbers beyond the Currency range.
std::vector<MonthRow> ParseMonthFile(std::string_view bytes, const std::string& displayName);
// The same into `rows`, whose rows and strings are reused: a view that reads
// several files one after another allocates for the first only. On an error
// `rows` holds what was read so far.
void ParseMonthFileInto(std::string_view bytes, const std::string& displayName, std::vector<MonthRow>& rows);
// Encodes rows into the file's bytes. Throws EncodingError before anything is
// produced when a name or attribute cannot be stored.
std::string EncodeMonthFile(const std::vector<MonthRow>& rows);

// Puts parsed rows into rows 1 .. n of the table and sets RowCount to n;
// the rows above n keep their contents.
void PutRows(MonthTable& t, std::vector<MonthRow>&& rows);

// Path of the month file in `dataDir`, found without regard to letter case.
std::filesystem::path MonthFilePath(const std::string& dataDir, const std::string& fileMonth,
                                    const std::string& fileKind);

// Loads the file named by t.FileMonth and t.FileKind from `dataDir`; each
// tax-exclusive row counts in MonthTotal at its own factor for that month.
// A missing file loads as an empty table (RowCount 0, MonthTotal 0) and is not
// created. A damaged file throws FileError and leaves the table untouched.
// Rows above the new RowCount keep their contents.
void TukiLoad(MonthTable& t, const std::string& dataDir, const TaxRates& rates);
// The same from the bytes of a file already read (empty: a missing file);
// `displayName` names the file in errors.
void LoadMonthBytes(MonthTable& t, std::string_view bytes, const std::string& displayName, const TaxRates& rates);

// The tax factor of row `r` of the loaded file: the item's factor for the
// file's month (t.FileKind, t.FileMonth).
Currency RowTaxFactor(const MonthTable& t, int r, const TaxRates& rates);
// Row `r`'s month sum, tax-adjusted at that factor. Throws CurrencyOverflow.
Currency RowTotalWithTax(const MonthTable& t, int r, const TaxRates& rates);

// Writes rows 1 .. t.RowCount to the file named by t.FileMonth and t.FileKind
// (replacing an existing file of any letter case) through the one safe write.
// Throws (EncodingError, FileError) and leaves the old file whole on failure.
void TukiSave(const MonthTable& t, const std::string& dataDir);

}  // namespace tarvelo
