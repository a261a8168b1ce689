#include "ledger/year_ledger.h"

#include <array>

#include "core/error.h"
#include "core/file_io.h"
#include "core/file_set_change.h"
#include "core/messages.h"
#include "ledger/month_table_reader.h"

namespace tarvelo {

namespace {

// Adds row r of month m, just read into the ledger, to the totals.
void AddRow(YearLedger& y, int r, int m, const std::string& attr, Currency taxFactor) {
  const DayColumn& amount = (*y.YearAmount)[r][m];
  const Currency sum = DaySum(amount);
  if (m >= 1) {
    DayColumn& dayTotal = y.YearDayTotal[m];
    for (int d = 1; d <= kDays; ++d) dayTotal[d] += amount[d];
    const Currency adjusted = TotalByTaxMode(sum, attr, taxFactor, Total::WithTax);
    y.YearItemTotal[r] += adjusted;
    y.YearTotal += adjusted;
  }
}

// Empties rows `firstRow` .. 100 of month m in the ledger.
void ClearRowsFrom(YearLedger& y, int m, int firstRow) {
  for (int r = firstRow; r <= kMaxRows; ++r) {
    (*y.YearAmount)[r][m] = {};
    (*y.YearSettled)[r][m] = {};
  }
}

// Reads one month file straight into month m of the ledger and adds it to
// the totals; the names and attributes go to `names` and `attrs`. Returns the
// number of rows. A sum out of range is reported only once the whole file
// has been read, so a damaged file is named as damaged first.
int ReadMonth(YearLedger& y, int m, std::string_view bytes, const std::string& displayName, const TaxRates& rates,
              const std::string& kind, std::array<std::string, kMaxRows + 1>& names,
              std::array<std::string, kMaxRows + 1>& attrs) {
  MonthFileReader in(bytes, displayName);
  bool overflowed = false;
  int rows = 0;
  while (in.hasNextRow()) {
    const int r = ++rows;
    DayColumn& amount = (*y.YearAmount)[r][m];
    DayColumn& settled = (*y.YearSettled)[r][m];
    in.readRow(names[r], attrs[r], amount, settled);
    amount[0] = {};
    settled[0] = {};
    if (overflowed) continue;
    try {
      AddRow(y, r, m, attrs[r], ItemTaxFactor(rates, kind, names[r], m));
    } catch (const CurrencyOverflow&) {
      overflowed = true;
    }
  }
  if (overflowed) throw FileError(SumOutOfRange(FileTitle(displayName)));
  return rows;
}

// After a save the month table holds the December rows as written.
void PutDecember(const YearLedger& y, MonthTable& table, int rowCount) {
  for (int r = 1; r <= rowCount; ++r) {
    table.DayAmount[r] = (*y.YearAmount)[r][12];
    table.DaySettled[r] = (*y.YearSettled)[r][12];
  }
}

}  // namespace

NenLoadResult NenLoad(YearLedger& y, MonthTable& table, const std::string& dataDir, const TaxRates& rates,
                      std::int16_t& FileMissing) {
  y.YearItemTotal.fill({});
  y.YearDayTotal.fill({});
  y.YearTotal = {};
  NenLoadResult result;

  std::array<std::filesystem::path, kMonths> paths;
  for (int m = 0; m < kMonths; ++m) paths[m] = MonthFilePath(dataDir, MonthSuffix(m), table.FileKind);
  // The months before the first missing one have been read; the later ones
  // are looked up only then.
  const auto noteMissingFrom = [&](int firstMissing) {
    result.missingFiles.push_back(paths[firstMissing].filename().string());
    for (int m = firstMissing + 1; m < kMonths; ++m) {
      std::error_code ec;
      if (!std::filesystem::exists(paths[m], ec)) result.missingFiles.push_back(paths[m].filename().string());
    }
  };

  // Each month is read into these and then swapped into the table, so the
  // table always holds whole months and the strings are reused.
  std::array<std::string, kMaxRows + 1> names;
  std::array<std::string, kMaxRows + 1> attrs;
  // The month whose days the table's row holds (-1: the row is left as it was).
  std::array<int, kMaxRows + 1> monthOfRow;
  monthOfRow.fill(-1);
  // The table takes the days of its rows from the ledger at the end, also
  // when a damaged file ends the load.
  const auto putDaysIntoTable = [&] {
    for (int r = 1; r <= kMaxRows; ++r) {
      if (monthOfRow[r] < 0) continue;
      table.DayAmount[r] = (*y.YearAmount)[r][monthOfRow[r]];
      table.DaySettled[r] = (*y.YearSettled)[r][monthOfRow[r]];
    }
  };

  std::string bytes;
  try {
    for (int m = 0; m < kMonths; ++m) {
      table.FileMonth = MonthSuffix(m);
      if (!ReadWholeFile(paths[m], bytes)) {
        noteMissingFrom(m);
        for (int later = m; later < kMonths; ++later) ClearRowsFrom(y, later, 1);
        FileMissing = 1;
        y.YearRowCount = 0;
        result.firstMissingMonth = m;
        putDaysIntoTable();
        return result;
      }
      const int rows = ReadMonth(y, m, bytes, paths[m].filename().string(), rates, table.FileKind, names, attrs);
      ClearRowsFrom(y, m, rows + 1);
      for (int r = 1; r <= rows; ++r) {
        table.ItemName[r].swap(names[r]);
        table.ItemAttr[r].swap(attrs[r]);
        monthOfRow[r] = m;
      }
      table.RowCount = static_cast<std::int16_t>(rows);
    }
  } catch (...) {
    putDaysIntoTable();
    throw;
  }
  putDaysIntoTable();
  result.complete = true;
  return result;
}

void NenSave(const YearLedger& y, MonthTable& table, const std::string& dataDir,
             const std::vector<FileReplacement>& alongside) {
  const int rowCount = y.YearRowCount;
  // Encode all thirteen files first: a text that cannot be stored must stop
  // the save before any file has changed.
  std::array<std::string, kMonths> contents;
  std::vector<MonthRow> rows(static_cast<std::size_t>(rowCount));
  for (int m = 0; m < kMonths; ++m) {
    for (int r = 1; r <= rowCount; ++r) {
      MonthRow& row = rows[r - 1];
      row.name = table.ItemName[r];
      row.attr = table.ItemAttr[r];
      row.amount = (*y.YearAmount)[r][m];
      row.settled = (*y.YearSettled)[r][m];
    }
    contents[m] = EncodeMonthFile(rows);
  }

  // The thirteen files change together or not at all.
  std::vector<FileReplacement> files;
  for (int m = 0; m < kMonths; ++m)
    files.push_back({MonthFilePath(dataDir, MonthSuffix(m), table.FileKind).filename().string(), std::move(contents[m])});
  files.insert(files.end(), alongside.begin(), alongside.end());
  table.FileMonth = MonthSuffix(kMonths - 1);
  try {
    ReplaceFilesTogether(dataDir, files);
  } catch (const SavedUnconfirmed&) {
    PutDecember(y, table, rowCount);
    throw;
  }
  PutDecember(y, table, rowCount);
}

}  // namespace tarvelo
