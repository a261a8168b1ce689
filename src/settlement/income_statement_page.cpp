#include "settlement/income_statement_page.h"

#include <string_view>

#include "core/fixed_field.h"
#include "core/number_format.h"
#include "ledger/form_headings.h"

namespace tarvelo {

namespace {

// Everything below the title is in one size; the fixed-pitch font draws a
// half-width character half an em wide.
constexpr double kBodyPoints = 11;
constexpr double kHalfWidthTwips = kBodyPoints * 20 / 2;
constexpr double kLineStep = 280;  // 11 points and a gap

constexpr double kHeavyRuleLeft = 550, kHeavyRuleRight = 11000;

// The lines: the label, and the figure in a field wide enough for any amount
// ("-922,337,203,685,478" is 20 characters), so none is ever cut.
constexpr double kLabelX = 800;
constexpr double kFigureX = 4000;
constexpr std::size_t kFigureField = 20;
constexpr double kLinesRuleLeft = 600, kLinesRuleRight = 6400;
constexpr double kHeaderY = 800;
// A label may run up to a blank before the figure field.
constexpr std::size_t kLabelPositions = static_cast<std::size_t>((kFigureX - kLabelX) / kHalfWidthTwips) - 1;

// Between two blocks of the form: a rule, with room above and below it.
constexpr double kRuleBelowText = 40;
constexpr double kBlockGap = 120;

// The largest customers and suppliers, two columns side by side.
struct ListColumn {
  double nameX;
  double amountX;
};
constexpr ListColumn kCustomers{600, 3300};
constexpr ListColumn kSuppliers{5900, 8600};
constexpr std::size_t kNamePositions = 24;  // up to a blank before the amount field
constexpr double kListGap = 300;

constexpr double kFooterRuleY = 15800;

std::string Figure(Currency amount) { return RightAligned(Format(amount, "#,##0"), kFigureField); }

// The line after which the form starts a new block.
bool EndsBlock(IncomeLineId id) {
  return id == IncomeLineId::IncomeTotal || id == IncomeLineId::GrossProfit || id == IncomeLineId::ExpenseTotal;
}

void HeavyRule(PrintedPage& page, double y) {
  page.setDrawWidth(2);
  page.line(kHeavyRuleLeft, y, kHeavyRuleRight, y);
  page.setDrawWidth(1);
}

// The top of the next line once the rule is drawn under the line above.
double RuleBelow(PrintedPage& page, double nextY, double left, double right) {
  const double textBottom = nextY - kLineStep + kBodyPoints * 20;
  page.line(left, textBottom + kRuleBelowText, right, textBottom + kRuleBelowText);
  return nextY + kBlockGap;
}

double PrintList(PrintedPage& page, const ListColumn& column, double y, const std::string& caption,
                 const std::vector<RankedItem>& items) {
  page.text(column.nameX, y, caption);
  y = RuleBelow(page, y + kLineStep, column.nameX, column.amountX + kHalfWidthTwips * kFigureField);
  for (const RankedItem& item : items) {
    page.text(column.nameX, y, std::string(FirstPositions(item.name, kNamePositions)));
    page.text(column.amountX, y, Figure(item.total));
    y += kLineStep;
  }
  return y;
}

}  // namespace

PrintedPage IncomeStatementPage(const IncomeStatement& s, const IncomeStatementPageInput& input) {
  PrintedPage page;
  page.setFontName(kPrintedPageFont);
  page.setFontSize(20);
  const std::string year = input.year > 0 ? std::to_string(input.year) + "年分\u3000" : std::string();
  page.text(1000, 100, year + std::string(GeneralIncomeForm().title));
  page.setFontSize(10);
  page.text(9500, 300, input.date);
  HeavyRule(page, 550);

  page.setFontSize(kBodyPoints);
  page.text(kLabelX, kHeaderY, "収支計算");
  page.text(kFigureX, kHeaderY, RightInPositions("金額（円）", kFigureField));
  double y = RuleBelow(page, kHeaderY + kLineStep, kLinesRuleLeft, kLinesRuleRight);
  for (const IncomeLine& line : s.lines) {
    page.text(kLabelX, y, std::string(FirstPositions(line.label, kLabelPositions)));
    page.text(kFigureX, y, Figure(line.amount));
    y += kLineStep;
    if (EndsBlock(line.id)) y = RuleBelow(page, y, kLinesRuleLeft, kLinesRuleRight);
  }
  y = RuleBelow(page, y, kLinesRuleLeft, kLinesRuleRight) + kListGap;

  PrintList(page, kCustomers, y, "売上（収入）金額の明細（上位5件）", s.largestCustomers);
  PrintList(page, kSuppliers, y, "仕入金額の明細（上位5件）", s.largestSuppliers);

  HeavyRule(page, kFooterRuleY);
  page.setFontSize(6);
  page.text(7860, 15820, kPrintedPageFooter);
  return page;
}

}  // namespace tarvelo
