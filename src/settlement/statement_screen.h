#pragma once
// The texts the settlement tab shows for a statement: the month grid, the
// total row, the pre-tax profit and tax due, and the lines of the three
// ranked lists.
#include <array>
#include <string>
#include <vector>

#include "settlement/statement.h"

namespace tarvelo {

// Columns of the month grid, left to right after the month number.
inline constexpr int kGridColumns = 9;  // sales .. cumulative net profit

struct StatementScreen {
  // [month - 1][column]: sales, purchases, expenses, gross profit, gross
  // margin, net profit, net margin, cumulative gross and net profit.
  std::array<std::array<std::string, kGridColumns>, kStatementMonths> grid{};
  // Captions of Label68 .. Label76, by label number - 68: year sales,
  // purchases, expenses, gross profit, gross margin, net margin, net profit,
  // cumulative gross and net profit.
  std::array<std::string, 9> totals{};
  std::string preTaxProfit;  // before any inventory is entered
  std::string taxDue;
  // Per kind: the item's name, then its total right-aligned in 12 characters.
  std::array<std::vector<std::string>, kStatementKinds> listLines{};
};

StatementScreen ScreenOf(const Statement& s);

}  // namespace tarvelo
