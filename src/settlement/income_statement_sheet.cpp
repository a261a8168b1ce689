/*
 * Turns a computed income statement and the form's headings into the window's texts. The screen
 * lines are fixed-width table rows, with a blank line after each block's closing line. The heading
 * choices get the user's own headings spliced in before a set row. It also gives the count of free
 * rows left and the two inventory figures read from the boxes' text.
 */
#include "settlement/income_statement_sheet.h"

#include "core/number_format.h"
#include "settlement/shown_number.h"
#include "settlement/text_page.h"

namespace tarvelo {

namespace {

// The longest words, 専従者控除前の所得金額, take 22 positions; a figure up to
// hundreds of billions takes 16.
constexpr std::size_t kLabelPositions = 24;
constexpr std::size_t kFigurePositions = 16;

// The line after which the form starts a new block.
bool EndsBlock(IncomeLineId id) {
  // Only these three lines are followed by a blank line, so the screen shows the four blocks apart
  // without a blank line at the very end.
  return id == IncomeLineId::IncomeTotal || id == IncomeLineId::GrossProfit || id == IncomeLineId::ExpenseTotal;
}

}  // namespace

std::vector<std::string> IncomeStatementScreenLines(const IncomeStatement& s) {
  std::vector<std::string> lines{TableLine("科目", kLabelPositions, {"金額（円）"}, kFigurePositions)};
  for (const IncomeLine& line : s.lines) {
    lines.push_back(TableLine(line.label, kLabelPositions, {Format(line.amount, "#,##0")}, kFigurePositions));
    if (EndsBlock(line.id)) lines.emplace_back();
  }
  return lines;
}

std::vector<std::string> HeadingChoices(const HeadingForm& form, std::string_view kind,
                                        const std::vector<std::string>& userHeadings) {
  std::vector<std::string> choices;
  for (const std::string_view heading : HeadingsOf(form, kind)) {
    // The user's headings go in just before the heading equal to form.userRowsBefore, and only for
    // a kind that takes them. If no heading equals it, they are never offered.
    if (heading == form.userRowsBefore && TakesUserHeadings(form, kind))
      choices.insert(choices.end(), userHeadings.begin(), userHeadings.end());
    choices.emplace_back(heading);
  }
  return choices;
}

std::string FreeUserRowsText(const HeadingForm& form, std::size_t userHeadings) {
  const auto rows = static_cast<std::size_t>(form.userRows);
  const std::string most = "（" + std::to_string(rows) + "つまで）";
  // With userRows 3 and one heading chosen the text says あと2つ. At 3 or more it says none can be
  // added, so rows - userHeadings below never underflows.
  if (userHeadings >= rows) return "自分で名前をつける経費の科目は、これ以上追加できません" + most;
  return "自分で名前をつける経費の科目は、あと" + std::to_string(rows - userHeadings) + "つ追加できます" + most;
}

StockFigures StockOf(std::string_view openingText, std::string_view closingText) {
  return {LeadingShownNumber(openingText), LeadingShownNumber(closingText)};
}

}  // namespace tarvelo
