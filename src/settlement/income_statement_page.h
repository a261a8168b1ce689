#pragma once
// The printed page of the income statement form's figures: one A4 page with
// the 収支計算 lines and their figures right-aligned in one column, ruled
// between the blocks of the form (income, cost of sales, expenses, income
// after expenses), and under them the largest customers and suppliers side
// by side, as the form's second page asks for them.
#include <string>

#include "core/printed_page.h"
#include "settlement/income_statement.h"

namespace tarvelo {

struct IncomeStatementPageInput {
  int year = 0;            // the business year (BusinessYearOf); 0 leaves it out of the title
  std::string date;        // today in the short date form
};

PrintedPage IncomeStatementPage(const IncomeStatement& s, const IncomeStatementPageInput& input);

}  // namespace tarvelo
