/*
 * Turns month ledger files into rows and back, and moves those rows into and out of a MonthTable.
 * Reading goes through MonthFileReader, where hasNextRow caps the rows and readRow fills days 1 to
 * 31. ParseMonthFileInto reuses the caller's rows. LoadMonthBytes parses and totals everything
 * before it touches the table. TukiSave copies rows 1 to RowCount back out and writes them as one
 * file.
 */
#include "ledger/month_table.h"

#include <algorithm>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "ledger/month_table_reader.h"

namespace tarvelo {

bool MonthFileReader::hasNextRow() {
  if (in_.atEnd()) return false;
  // Only a 101st row fails: a file of exactly 100 rows ends at atEnd before this check.
  if (rows_ == kMaxRows) in_.fail(Damage::TooManyItems);
  return true;
}

void MonthFileReader::readRow(std::string& name, std::string& attr, DayColumn& amount, DayColumn& settled) {
  ++rows_;
  in_.readText(name);
  in_.readText(attr);
  for (int d = 1; d <= kDays; ++d) {
    // The count that readPlainNumberLines returns is added to d, bounded by the days left (kDays +
    // 1 - d). Past day 31 the row is done; otherwise day d is read one number at a time.
    d += in_.readPlainNumberLines(&amount[d], &settled[d], kDays + 1 - d);
    if (d > kDays) break;
    amount[d] = in_.readNumber();
    settled[d] = in_.readNumber();
  }
}

void ParseMonthFileInto(std::string_view bytes, const std::string& displayName, std::vector<MonthRow>& rows) {
  MonthFileReader in(bytes, displayName);
  std::size_t count = 0;
  while (in.hasNextRow()) {
    if (count == rows.size()) {
      // The reserve is made once, on the first growth, from an estimate of bytes per row. For
      // example, 2640 bytes / 132 + 1 gives 21 rows, capped at 100.
      if (rows.empty()) rows.reserve(std::min<std::size_t>(kMaxRows, bytes.size() / (kDays * 4 + 8) + 1));
      rows.emplace_back();
    }
    MonthRow& row = rows[count++];
    in.readRow(row.name, row.attr, row.amount, row.settled);
    // readRow leaves day 0 alone, so it is cleared here for both new and reused rows.
    row.amount[0] = {};
    row.settled[0] = {};
  }
  // Drops rows left over from a longer file read earlier into the same vector.
  rows.resize(count);
}

std::vector<MonthRow> ParseMonthFile(std::string_view bytes, const std::string& displayName) {
  std::vector<MonthRow> rows;
  ParseMonthFileInto(bytes, displayName, rows);
  return rows;
}

std::string EncodeMonthFile(const std::vector<MonthRow>& rows) {
  RecordWriter out;
  for (const MonthRow& row : rows) {
    out.text(row.name);
    out.text(row.attr);
    out.endRecord();
    for (int d = 1; d <= kDays; ++d) {
      out.number(row.amount[d]);
      out.number(row.settled[d]);
      out.endRecord();
    }
  }
  return out.take();
}

void PutRows(MonthTable& t, std::vector<MonthRow>&& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Table row 0 is unused, so parsed row i goes to row i + 1.
    const std::size_t r = i + 1;
    t.ItemName[r] = std::move(rows[i].name);
    t.ItemAttr[r] = std::move(rows[i].attr);
    t.DayAmount[r] = rows[i].amount;
    t.DaySettled[r] = rows[i].settled;
  }
  t.RowCount = static_cast<std::int16_t>(rows.size());
}

std::filesystem::path MonthFilePath(const std::string& dataDir, const std::string& fileMonth,
                                    const std::string& fileKind) {
  return FindFileIgnoringCase(dataDir, MonthFileName(fileMonth, fileKind));
}

void TukiLoad(MonthTable& t, const std::string& dataDir, const TaxRates& rates) {
  const std::filesystem::path path = MonthFilePath(dataDir, t.FileMonth, t.FileKind);
  const std::optional<std::string> bytes = ReadWholeFile(path);
  LoadMonthBytes(t, bytes ? std::string_view(*bytes) : std::string_view(), path.filename().string(), rates);
}

void LoadMonthBytes(MonthTable& t, std::string_view bytes, const std::string& displayName, const TaxRates& rates) {
  std::vector<MonthRow> rows = ParseMonthFile(bytes, displayName);

  // Everything is computed before the table changes, so a failure (a damaged
  // file, a sum out of range) leaves the table as it was.
  Currency total;
  const int month = MonthIndexOf(t.FileMonth);
  try {
    for (const MonthRow& row : rows)
      total += TotalByTaxMode(DaySum(row.amount), row.attr, ItemTaxFactor(rates, t.FileKind, row.name, month),
                              Total::WithTax);
  } catch (const CurrencyOverflow&) {
    // The overflow is reported as a damaged file under its title. PutRows has not run yet, so the
    // table keeps its old contents.
    throw FileError(SumOutOfRange(FileTitle(displayName)));
  }

  PutRows(t, std::move(rows));
  t.MonthTotal = total;
}

Currency RowTaxFactor(const MonthTable& t, int r, const TaxRates& rates) {
  return ItemTaxFactor(rates, t.FileKind, t.ItemName[r], MonthIndexOf(t.FileMonth));
}

Currency RowTotalWithTax(const MonthTable& t, int r, const TaxRates& rates) {
  return TotalByTaxMode(DaySum(t.DayAmount[r]), t.ItemAttr[r], RowTaxFactor(t, r, rates), Total::WithTax);
}

void TukiSave(const MonthTable& t, const std::string& dataDir) {
  // Table rows 1 .. RowCount map to vector positions 0 .. RowCount - 1.
  std::vector<MonthRow> rows(static_cast<std::size_t>(t.RowCount));
  for (int r = 1; r <= t.RowCount; ++r) {
    MonthRow& row = rows[r - 1];
    row.name = t.ItemName[r];
    row.attr = t.ItemAttr[r];
    row.amount = t.DayAmount[r];
    row.settled = t.DaySettled[r];
  }
  WriteWholeFile(MonthFilePath(dataDir, t.FileMonth, t.FileKind), EncodeMonthFile(rows));
}

}  // namespace tarvelo
