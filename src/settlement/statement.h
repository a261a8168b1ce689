#pragma once
// The year-end statement: the twelve month files (January .. December) of
// each kind, the tax-adjusted month and item totals, the month rows with
// their profits, the year totals and margins, the consumption tax due and
// the items of each kind ranked by their year total.
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/tax_rates.h"

namespace tarvelo {

inline constexpr int kStatementKinds = 3;  // sales, purchases, expenses, in this order
inline constexpr int kSalesKind = 0;
inline constexpr int kPurchasesKind = 1;
inline constexpr int kExpensesKind = 2;
inline constexpr int kStatementMonths = 12;

// Why the year's figures of `what` ("決算") cannot be shown, from what went
// wrong reading or adding up the books: the files' own message, or the sums
// beyond the range of amounts.
std::string CannotShowYearFigures(const std::string& what, const std::exception& e);
// What went wrong: the files' own message, or the sums beyond the range.
std::string YearFiguresFault(const std::exception& e);

// File kind code of each kind of the statement ("uri", "shi", "kei").
const char* StatementKindCode(int kind);

// One kind as its month files hold it. Rows are matched across the months by
// position; names and attributes are those of the December file.
struct KindYear {
  struct Row {
    std::string name;
    std::string attr;
    std::array<Currency, kStatementMonths + 1> monthAmount{};  // plain sums of the 31 days; [0] unused
  };
  std::vector<Row> rows;
};

using SettlementLedgers = std::array<KindYear, kStatementKinds>;

// Reads the twelve month files of each kind from `dataDir`. A kind none of
// whose twelve files exists counts as empty (no items registered). Throws
// FileError naming the file when a file of a kind that has files is missing,
// is damaged, or holds more rows than the December file (rows the December
// file does not have would fall out of the statement).
SettlementLedgers ReadSettlementLedgers(const std::string& dataDir);

struct Statement {
  // Per kind, months 1..12 ([0] unused): tax-adjusted total of all rows.
  std::array<std::array<Currency, kStatementMonths + 1>, kStatementKinds> StmtMonthTotal{};
  // Per kind, in ranked order: the items' names and tax-adjusted year totals.
  std::array<std::vector<std::string>, kStatementKinds> StmtItemName{};
  std::array<std::vector<Currency>, kStatementKinds> StmtItemTotal{};

  // Months 1..12 ([0] unused).
  std::array<Currency, kStatementMonths + 1> MonthGross{};
  std::array<Currency, kStatementMonths + 1> MonthNet{};
  // The running totals as they stand after each month.
  std::array<Currency, kStatementMonths + 1> GrossCumulativeAt{};
  std::array<Currency, kStatementMonths + 1> NetCumulativeAt{};

  Currency GrossCumulative;
  Currency NetCumulative;
  Currency YearSales;
  Currency YearPurchases;
  Currency YearExpenses;
  Currency GrossRatio;  // GrossCumulative / YearSales, four decimals; 0 without sales
  Currency NetRatio;

  std::array<Currency, kStatementKinds> ExclusiveTax{};
  std::array<Currency, kStatementKinds> InclusiveTax{};
  Currency TaxDue;

  int itemCount(int kind) const { return static_cast<int>(StmtItemName[kind].size()); }
};

// The statement of `ledgers`, each item at its own rate of the month. Every
// month counts in the year
// totals, also one without sales. Throws CurrencyOverflow when a sum leaves
// the range.
Statement ComputeStatement(const SettlementLedgers& ledgers, const TaxRates& rates);

// Orders names and totals by descending total with a selection that, among
// equal totals, takes the one at the highest position first (A, B, C, D all
// equal come out D, A, B, C).
void RankItems(std::vector<std::string>& names, std::vector<Currency>& totals);

}  // namespace tarvelo
