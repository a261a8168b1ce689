#pragma once
// The texts of the window "収支内訳書" beside its figures: the 収支計算 lines as
// the window shows them (text the user copies into the form), the choices
// of an item's heading, how many of the form's free rows are left, and the
// inventory read from the settlement tab's two boxes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "ledger/form_headings.h"
#include "settlement/income_statement.h"

namespace tarvelo {

// The lines in the form's order, each its words and its figure right-aligned
// in one column, under a header, with an empty line between the form's
// blocks (income, cost of sales, expenses, income after expenses).
std::vector<std::string> IncomeStatementScreenLines(const IncomeStatement& s);

// The headings an item of `kind` ("URI", "SHI", "KEI") may stand under, in
// the form's order: the form's own and, for a kind with free rows, the
// user's `userHeadings` in those rows.
std::vector<std::string> HeadingChoices(const HeadingForm& form, std::string_view kind,
                                        const std::vector<std::string>& userHeadings);

// How many headings of their own the user may still add beside the
// `userHeadings` chosen: "自分で名前をつける経費の科目は、あと2つ追加できます（3つまで）".
std::string FreeUserRowsText(const HeadingForm& form, std::size_t userHeadings);

// The opening and closing inventory as the settlement tab's boxes Text6 and
// Text7 hold them, read as the tab reads them (a box that shows "1,500,000"
// holds 1,500,000; an empty box or one without a number, 0). Throws
// CurrencyOverflow for a figure out of range.
struct StockFigures {
  Currency opening;
  Currency closing;
};
StockFigures StockOf(std::string_view openingText, std::string_view closingText);

}  // namespace tarvelo
