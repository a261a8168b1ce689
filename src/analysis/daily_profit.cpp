#include "analysis/daily_profit.h"


#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "core/number_format.h"

namespace tarvelo {

namespace {

constexpr std::string_view kAmount = "#,##0 ";
constexpr std::string_view kMargin = "#.#% ";

DailyCell AmountCell(Currency value) { return {Format(value, kAmount), value < Currency()}; }

// The margin is kept in single precision and its sign colours the cell, but
// the text comes from the double quotient: a single can round across a tie
// (12.34999967 % is 0.1235f, which would show "12.4%").
DailyCell RateCell(const DayFigures& day, Currency part, float rate) {
  if (!day.hasRates) return {};
  return {Format(part.toDouble() / day.sales.toDouble(), kMargin), rate < 0};
}

float Rate(Currency part, Currency whole) {
  return static_cast<float>(part.toDouble() / whole.toDouble());
}

}  // namespace

void AddKindToDailyProfit(DailyProfitFigures& f, int kind, const std::vector<MonthRow>& rows, const TaxRates& rates,
                          int month) {
  f.kindHasItems[kind] = !rows.empty();
  for (const MonthRow& row : rows) {
    const bool exclusive = IsTaxExclusive(row.attr);
    const Currency factor = ItemTaxFactor(rates, kDailyKinds[kind], row.name, month);
    for (int d = 1; d <= kDays; ++d) {
      const Currency v = exclusive ? row.amount[d] * factor : row.amount[d];
      DayFigures& day = f.day[d];
      (kind == 0 ? day.sales : kind == 1 ? day.purchases : day.expenses) += v;
    }
  }
}

void FinishDailyProfit(DailyProfitFigures& f) {
  Currency grossCum, netCum;
  for (int d = 1; d <= kDays; ++d) {
    DayFigures& day = f.day[d];
    f.salesTotal += day.sales;
    f.purchaseTotal += day.purchases;
    f.expenseTotal += day.expenses;
    day.gross = day.sales - day.purchases;
    day.net = day.gross - day.expenses;
    if (!day.sales.isZero()) {
      day.hasRates = true;
      day.grossRate = Rate(day.gross, day.sales);
      day.netRate = Rate(day.net, day.sales);
    }
    grossCum += day.gross;
    netCum += day.net;
    day.grossCum = grossCum;
    day.netCum = netCum;
  }
  f.grossTotal = f.salesTotal - f.purchaseTotal;
  f.netTotal = f.grossTotal - f.expenseTotal;
  if (!f.salesTotal.isZero()) {
    f.grossMargin = f.grossTotal.toDouble() / f.salesTotal.toDouble();
    f.netMargin = f.netTotal.toDouble() / f.salesTotal.toDouble();
  }
}

DailyProfitFigures ComputeDailyProfit(const std::array<std::vector<MonthRow>, 3>& kinds, const TaxRates& rates,
                                      int month) {
  DailyProfitFigures f;
  for (int k = 0; k < 3; ++k) AddKindToDailyProfit(f, k, kinds[k], rates, month);
  FinishDailyProfit(f);
  return f;
}

DailyProfitTable DailyProfitCells(const DailyProfitFigures& f) {
  DailyProfitTable t;
  for (int d = 1; d <= kDays; ++d) {
    const DayFigures& day = f.day[d];
    auto& row = t.cells[d];
    auto cell = [&row](DailyColumn c) -> DailyCell& { return row[static_cast<int>(c)]; };
    if (f.kindHasItems[0]) cell(DailyColumn::Sales) = AmountCell(day.sales);
    if (f.kindHasItems[1]) cell(DailyColumn::Purchases) = AmountCell(day.purchases);
    if (f.kindHasItems[2]) cell(DailyColumn::Expenses) = AmountCell(day.expenses);
    cell(DailyColumn::Gross) = AmountCell(day.gross);
    cell(DailyColumn::GrossMargin) = RateCell(day, day.gross, day.grossRate);
    cell(DailyColumn::Net) = AmountCell(day.net);
    cell(DailyColumn::NetMargin) = RateCell(day, day.net, day.netRate);
    cell(DailyColumn::GrossCum) = AmountCell(day.grossCum);
    cell(DailyColumn::NetCum) = AmountCell(day.netCum);
  }
  t.totals = {Format(f.salesTotal, kAmount),  Format(f.purchaseTotal, kAmount), Format(f.expenseTotal, kAmount),
              Format(f.grossTotal, kAmount),  Format(f.grossMargin, kMargin),   Format(f.netTotal, kAmount),
              Format(f.netMargin, kMargin)};
  return t;
}

DailyProfitTable ShowDailyProfit(MonthTable& table, std::string& selMonth, const std::string& dataDir, int month,
                                 const TaxRates& rates) {
  const std::string suffix = MonthSuffix(month);
  // One file at a time: a click holds the bytes and rows of one file only,
  // as a load of the month table does; the last (the expenses) goes into the
  // table.
  DailyProfitFigures figures;
  std::vector<MonthRow> rows;
  // The bytes of the files are read into the buffer of the last click: freed
  // after every click, they would go back to the system and be asked for
  // again each time. The files themselves are read afresh.
  thread_local std::string bytes;
  DailyProfitTable cells;
  // The figures a sum beyond the range is told of: a kind's file while its
  // amounts are added, then the month's profits.
  std::string adding;
  try {
    for (int k = 0; k < 3; ++k) {
      const std::filesystem::path path = MonthFilePath(dataDir, suffix, kDailyKinds[k]);
      if (ReadWholeFile(path, bytes))
        ParseMonthFileInto(bytes, path.filename().string(), rows);
      else
        rows.clear();
      adding = FileTitle(path);
      AddKindToDailyProfit(figures, k, rows, rates, month);
    }
    adding = MonthName(month) + "の日計損益";
    FinishDailyProfit(figures);
    cells = DailyProfitCells(figures);
  } catch (const CurrencyOverflow&) {
    throw FileError(SumOutOfRange(adding));
  }

  selMonth = suffix;
  table.FileMonth = suffix;
  table.FileKind = kDailyKinds[2];
  PutRows(table, std::move(rows));
  return cells;
}

}  // namespace tarvelo
