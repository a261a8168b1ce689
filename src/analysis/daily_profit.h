#pragma once
// The daily profit and loss of one month: the sales, purchases and expenses of
// every day (all items of a kind added up, tax-exclusive items grossed up with
// the tax factor), gross and net profit with their margins and running sums,
// and the month's totals; then the texts and colours of the table's cells.
#include <array>
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"

namespace tarvelo {

// The three kinds in the order they are read: sales, purchases, expenses.
inline constexpr const char* kDailyKinds[] = {"uri", "shi", "kei"};

struct DayFigures {
  Currency sales, purchases, expenses;
  Currency gross, net;          // sales - purchases, gross - expenses
  Currency grossCum, netCum;    // running sums from day 1
  bool hasRates = false;        // false on a day without sales
  float grossRate = 0, netRate = 0;
};

struct DailyProfitFigures {
  // A kind whose file holds no item shows no day figures at all.
  std::array<bool, 3> kindHasItems{};
  std::array<DayFigures, kDays + 1> day{};  // day 0 unused
  Currency salesTotal, purchaseTotal, expenseTotal, grossTotal, netTotal;
  // Totals over sales; both 0 for a month without sales (there is no margin
  // of nothing, and dividing by a stand-in gives a meaningless figure).
  double grossMargin = 0, netMargin = 0;
};

// `kinds` holds the rows of the sales, purchases and expenses files of month
// index `month`. Throws CurrencyOverflow when a figure leaves the Currency
// range.
DailyProfitFigures ComputeDailyProfit(const std::array<std::vector<MonthRow>, 3>& kinds, const TaxRates& rates,
                                      int month = 1);

// The same in steps, one file at a time: add the rows of kind 0 (sales),
// 1 (purchases) and 2 (expenses), then finish the profits, running sums,
// margins and totals.
void AddKindToDailyProfit(DailyProfitFigures& figures, int kind, const std::vector<MonthRow>& rows,
                          const TaxRates& rates, int month);
void FinishDailyProfit(DailyProfitFigures& figures);

// The value columns of the table, left to right.
enum class DailyColumn { Sales, Purchases, Expenses, Gross, GrossMargin, Net, NetMargin, GrossCum, NetCum };
inline constexpr int kDailyColumns = 9;

struct DailyCell {
  std::string text;       // "" for a cell left empty
  bool red = false;       // a value below zero
};

struct DailyProfitTable {
  // [day][column], day 0 unused. Every cell starts empty by its own initialisers
  // (a brace initialiser of the whole array is beyond what some compilers handle).
  std::array<std::array<DailyCell, kDailyColumns>, kDays + 1> cells;
  // The totals row, left to right: sales, purchases, expenses, gross profit,
  // gross margin, net profit, net margin.
  std::array<std::string, 7> totals{};
};

// Amounts in "#,##0 ", margins in "#.#% ".
DailyProfitTable DailyProfitCells(const DailyProfitFigures& figures);

// What a click on a month button does: reads the three files of month index
// `month` (1..12) from `dataDir` (a missing file holds no items) and computes
// the table. Every file is read before anything changes: a damaged file throws
// FileError naming it and leaves `table` and `selMonth` as they were. After
// success `selMonth` and table.FileMonth hold the month's suffix, and the month
// table holds the expenses file (FileKind "kei"), as the shared reading buffer.
DailyProfitTable ShowDailyProfit(MonthTable& table, std::string& selMonth, const std::string& dataDir, int month,
                                 const TaxRates& rates);

}  // namespace tarvelo
