/*
 * Turns a computed Statement into the texts the settlement tab shows: one grid row of nine cells
 * per month, the year captions, the pre-tax profit and tax due, and per kind the ranked list.
 * Amounts use "#,##0 " and rates "#.#0% ", each with a trailing blank.
 */
#include "settlement/statement_screen.h"

#include "core/fixed_field.h"
#include "core/number_format.h"

namespace tarvelo {

namespace {

constexpr std::size_t kListAmountWidth = 12;

std::string Amount(Currency value) { return Format(value, "#,##0 "); }
std::string Rate(Currency value) { return Format(value, "#.#0% "); }

}  // namespace

StatementScreen ScreenOf(const Statement& s) {
  StatementScreen screen;
  for (int m = 1; m <= kStatementMonths; ++m) {
    const Currency sales = s.StmtMonthTotal[kSalesKind][m];
    std::array<std::string, kGridColumns>& row = screen.grid[m - 1];
    row[0] = Amount(sales);
    row[1] = Amount(s.StmtMonthTotal[kPurchasesKind][m]);
    row[2] = Amount(s.StmtMonthTotal[kExpensesKind][m]);
    row[3] = Amount(s.MonthGross[m]);
    row[5] = Amount(s.MonthNet[m]);
    // A month without sales has no margins: its two cells stay empty.
    if (!sales.isZero()) {
      // Month margins are worked out here in double from the month's profit over its sales, while
      // the year margins come ready from GrossRatio and NetRatio.
      row[4] = Format(s.MonthGross[m].toDouble() / sales.toDouble(), "#.#0% ");
      row[6] = Format(s.MonthNet[m].toDouble() / sales.toDouble(), "#.#0% ");
    }
    row[7] = Amount(s.GrossCumulativeAt[m]);
    row[8] = Amount(s.NetCumulativeAt[m]);
  }

  // Ordered by label number less 68, so the net margin comes before the net profit.
  screen.totals = {Amount(s.YearSales),       Amount(s.YearPurchases),   Amount(s.YearExpenses),
                   Amount(s.GrossCumulative), Rate(s.GrossRatio),        Rate(s.NetRatio),
                   Amount(s.NetCumulative),   Amount(s.GrossCumulative), Amount(s.NetCumulative)};
  screen.preTaxProfit = Amount(s.NetCumulative);
  screen.taxDue = Amount(s.TaxDue);

  for (int k = 0; k < kStatementKinds; ++k) {
    std::vector<std::string>& lines = screen.listLines[k];
    // Each item takes two lines, its name at 2p and its total at 2p + 1.
    lines.reserve(2 * s.StmtItemName[k].size());
    for (int p = 0; p < s.itemCount(k); ++p) {
      lines.push_back(s.StmtItemName[k][p]);
      lines.push_back(RightAligned(Format(s.StmtItemTotal[k][p], "#,##"), kListAmountWidth));
    }
  }
  return screen;
}

}  // namespace tarvelo
