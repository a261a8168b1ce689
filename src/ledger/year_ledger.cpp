#include "ledger/year_ledger.h"

#include <array>

#include "core/error.h"
#include "core/file_io.h"
#include "core/file_set_change.h"

namespace tarvelo {

namespace {

void Clear(YearLedger& y) {
  y.YearAmount->fill({});
  y.YearSettled->fill({});
  y.YearItemTotal.fill({});
  y.YearDayTotal.fill({});
  y.YearTotal = {};
}

// Copies one month's rows into the ledger and adds them to the totals.
void AddMonth(YearLedger& y, const std::vector<MonthRow>& rows, int m, Currency taxFactor) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const MonthRow& row = rows[i];
    Currency sum;
    for (int d = 1; d <= kDays; ++d) {
      (*y.YearAmount)[r][m][d] = row.amount[d];
      (*y.YearSettled)[r][m][d] = row.settled[d];
      sum += row.amount[d];
      if (m >= 1) y.YearDayTotal[m][d] += row.amount[d];
    }
    if (m >= 1) {
      const Currency adjusted = TaxAdjusted(sum, row.attr, taxFactor);
      y.YearItemTotal[r] += adjusted;
      y.YearTotal += adjusted;
    }
  }
}

// After a save the month table holds the December rows as written.
void PutDecember(const YearLedger& y, MonthTable& table, int rowCount) {
  for (int r = 1; r <= rowCount; ++r) {
    table.DayAmount[r] = (*y.YearAmount)[r][12];
    table.DaySettled[r] = (*y.YearSettled)[r][12];
  }
}

}  // namespace

NenLoadResult NenLoad(YearLedger& y, MonthTable& table, const std::string& dataDir, Currency taxFactor,
                      std::int16_t& FileMissing) {
  Clear(y);
  NenLoadResult result;

  std::array<std::filesystem::path, kMonths> paths;
  for (int m = 0; m < kMonths; ++m) {
    paths[m] = MonthFilePath(dataDir, MonthSuffix(m), table.FileKind);
    std::error_code ec;
    if (!std::filesystem::exists(paths[m], ec)) result.missingFiles.push_back(paths[m].filename().string());
  }

  for (int m = 0; m < kMonths; ++m) {
    table.FileMonth = MonthSuffix(m);
    const std::optional<std::string> bytes = ReadWholeFile(paths[m]);
    if (!bytes) {
      FileMissing = 1;
      y.YearRowCount = 0;
      result.firstMissingMonth = m;
      return result;
    }
    std::vector<MonthRow> rows = ParseMonthFile(*bytes, paths[m].filename().string());

    try {
      AddMonth(y, rows, m, taxFactor);
    } catch (const CurrencyOverflow&) {
      throw FileError(paths[m].filename().string() + ": 年間の合計が扱える金額の範囲を超えています");
    }
    PutRows(table, std::move(rows));
  }
  result.complete = true;
  return result;
}

void NenSave(const YearLedger& y, MonthTable& table, const std::string& dataDir) {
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
