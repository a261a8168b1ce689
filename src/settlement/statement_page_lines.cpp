#include "settlement/statement_page_lines.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/fixed_field.h"
#include "core/number_format.h"
#include "settlement/shown_number.h"

namespace tarvelo {

namespace {

// Field widths in characters. A name is also cut to this many printed
// positions (a full-width character takes two).
constexpr std::size_t kMonthField = 4;
constexpr std::size_t kFigureField = 14;
constexpr std::size_t kNameField = 19;
constexpr std::size_t kItemAmountField = 17;

// The size of everything below the title and the date. The fixed-pitch font
// draws a half-width character half an em wide: 110 twips at 11 points.
constexpr double kBodyPoints = 11;
constexpr double kHalfWidthTwips = kBodyPoints * 20 / 2;

// Left edge and right end of the rules.
constexpr double kRuleLeft = 600, kRuleRight = 10900;
constexpr double kHeavyRuleLeft = 550, kHeavyRuleRight = 11000;

constexpr double kTextX = 500;
constexpr double kFirstMonthY = 950;
constexpr double kMonthRowStep = 220;  // 11 points
constexpr double kItemTopY = 5400;
constexpr double kItemStep = 230;

struct ListColumns {
  double nameX;
  double amountX;
};
constexpr ListColumns kListColumns[kStatementKinds] = {{560, 2000}, {4200, 5400}, {7650, 9000}};
constexpr double kInventoryX[] = {760, 3520, 6120, 8700};

// What the tab calls the figures, for a message when one is out of range.
constexpr const char* kKindNames[kStatementKinds] = {"売上", "仕入", "経費"};
constexpr const char* kInventoryFigures[] = {"期首棚卸額", "期末棚卸額", "税引前利益", "消費税額"};

// The result of `compute`; an amount out of range in it fails as `figure`.
template <class Compute>
auto Named(const std::string& figure, Compute compute) {
  try {
    return compute();
  } catch (const CurrencyOverflow& e) {
    throw PageFigureTooLarge(figure, e.what());
  }
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Ideographic spaces (U+3000).
std::string Wide(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\u3000";
  return out;
}

std::string TableHeader() {
  return Blanks(3) + Wide(4) + Blanks(1) + Wide(1) + "売上" + Wide(5) + "仕入" + Wide(5) + "経費" + Wide(4) +
         Blanks(1) + "粗利益" + Blanks(4) + Wide(2) + "純利益" + Wide(4) + "純利益率";
}

std::string InventoryHeader() {
  return Blanks(4) + "期首在庫金額" + Wide(7) + "期末在庫金額" + Wide(5) + "消費税引前利益額" + Wide(6) + "消費税額";
}

std::string ListHeader() {
  return Blanks(2) + Wide(2) + "売上（収入）金額の明細" + Wide(3) + Blanks(5) + Wide(2) + "仕入金額明細" + Wide(10) +
         "経費金額明細";
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size() && n < count; ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

std::string Figure(Currency value) { return RightAligned(Format(value, "#,##0"), kFigureField); }
std::string FigureRate(double value) { return RightAligned(Format(value, "#.#0%"), kFigureField); }

void Rule(PrintedPage& page, double atY, double left = kRuleLeft, double right = kRuleRight) {
  page.line(left, atY, right, atY);
}

void HeavyRule(PrintedPage& page, double atY) {
  page.setDrawWidth(2);
  Rule(page, atY, kHeavyRuleLeft, kHeavyRuleRight);
  page.setDrawWidth(1);
}

// An item name as the page prints it: a name that is a number is written as
// one ("1,000" as 1000), but a number beyond the range of amounts, such as a
// code of twenty digits, stays the text it is.
std::string PrintedName(const std::string& name) {
  try {
    return FormatIfNumber(name, "###");
  } catch (const CurrencyOverflow&) {
    return name;
  }
}

// The positions a name may take beside `amountField`: at most the name field,
// and a blank short of the amount's first character, so that no name runs
// into an amount whatever either holds. The amount field is all half-width.
std::size_t NamePositions(const ListColumns& columns, const std::string& amountField) {
  const std::size_t blanks = std::min(amountField.find_first_not_of(' '), amountField.size());
  const double amountStart = columns.amountX + kHalfWidthTwips * static_cast<double>(blanks);
  const auto before = static_cast<std::size_t>((amountStart - columns.nameX) / kHalfWidthTwips);
  return std::min(kNameField, before - 1);
}

void PrintListLine(PrintedPage& page, const ListColumns& columns, double y, const std::string& name,
                   Currency amount) {
  const std::string amountField = RightAligned(Format(amount, "#,##0"), kItemAmountField);
  page.text(columns.nameX, y, LeftAligned(FirstPositions(name, NamePositions(columns, amountField)), kNameField));
  page.text(columns.amountX, y, amountField);
}

// The year total on screen less the listed items. The sum of the listed
// items is kept in 128 bits (`listed`, in ten-thousandths): it may leave the
// range of amounts where a kind has large losses, and only the others amount
// itself must fit.
Currency OthersAmount(int kind, const std::string& yearTotalCaption, __int128 listed) {
  return Named(std::string(kKindNames[kind]) + "のその他合計", [&] {
    const __int128 rest = static_cast<__int128>(LeadingShownNumber(yearTotalCaption).raw()) - listed;
    if (rest < std::numeric_limits<std::int64_t>::min() || rest > std::numeric_limits<std::int64_t>::max())
      detail::ThrowCurrencyOverflow();
    return Currency::fromRaw(static_cast<std::int64_t>(rest));
  });
}

void PrintItemList(PrintedPage& page, const Statement& s, int kind, const std::string& yearTotalCaption) {
  const ListColumns columns = kListColumns[kind];
  __int128 listed = 0;
  for (int p = 1; p <= s.itemCount(kind); ++p) {
    const double y = kItemTopY + kItemStep * p;
    if (p > kPrintedItemsPerKind) {
      const int others = s.itemCount(kind) - kPrintedItemsPerKind;
      PrintListLine(page, columns, y, "その他合計" + NumberText(others) + "件",
                    OthersAmount(kind, yearTotalCaption, listed));
      return;
    }
    const Currency total = s.StmtItemTotal[kind][p - 1];
    PrintListLine(page, columns, y, PrintedName(s.StmtItemName[kind][p - 1]), total);
    listed += total.raw();
  }
}

}  // namespace

std::string MonthRowLine(int month, Currency sales, Currency purchases, Currency expenses) {
  const std::string ofMonth = std::to_string(month) + "月の";
  const Currency gross = Named(ofMonth + "粗利益", [&] { return sales - purchases; });
  const Currency net = Named(ofMonth + "純利益", [&] { return gross - expenses; });
  // The costs P + E go to double from their exact sum: near the limit of
  // amounts the sum itself need not fit. The net margin of a month without
  // sales is the zero rate.
  const double costs =
      static_cast<double>(static_cast<__int128>(purchases.raw()) + expenses.raw()) / Currency::kScale;
  const double netMargin = sales.isZero() ? 0.0 : 1.0 - costs / sales.toDouble();
  return RightAligned(NumberText(month), kMonthField) + "月" + Figure(sales) + Figure(purchases) +
         Figure(expenses) + Figure(gross) + Figure(net) + FigureRate(netMargin);
}

std::string TotalRowLine(const Statement& s) {
  return RightAligned("合計", kMonthField) + Figure(s.YearSales) + Figure(s.YearPurchases) + Figure(s.YearExpenses) +
         Figure(s.GrossCumulative) + Figure(s.NetCumulative) +
         RightAligned(Format(s.NetRatio, "#.#0%"), kFigureField);
}

PrintedPage SettlementPage(const Statement& s, const SettlementPageInput& input) {
  PrintedPage page;
  page.setFontName(kPrintedPageFont);

  page.setFontSize(20);
  page.text(1000, 100, FirstCharacters(input.yearFolder, 4) + "期\u3000収支内訳書");
  page.setFontSize(10);
  page.text(9500, 300, input.date);
  HeavyRule(page, 550);

  page.setFontSize(kBodyPoints);
  page.text(kTextX, 700, TableHeader());
  Rule(page, 940);
  for (int m = 1; m <= kStatementMonths; ++m) {
    // One line of the 11-point font apart. The place of each row is set
    // rather than left to the line break: a font whose lines are taller than
    // its size would push December onto the rule and the total row.
    page.text(kTextX, kFirstMonthY + kMonthRowStep * (m - 1),
              MonthRowLine(m, s.StmtMonthTotal[kSalesKind][m], s.StmtMonthTotal[kPurchasesKind][m],
                           s.StmtMonthTotal[kExpensesKind][m]));
  }
  Rule(page, 3620);
  page.text(kTextX, 3650, TotalRowLine(s));
  Rule(page, 3920);

  page.text(kTextX, 4300, InventoryHeader());
  Rule(page, 4550);
  const std::string inventory[] = {input.openingInventory, input.closingInventory, input.preTaxProfit, input.taxDue};
  for (int i = 0; i < 4; ++i) {
    const std::string shown = Named(kInventoryFigures[i], [&] { return FormatIfNumber(inventory[i], "#,##0"); });
    page.text(kInventoryX[i], 4600, RightAligned(shown, kFigureField));
  }
  Rule(page, 4850);

  page.text(kTextX, 5300, ListHeader());
  Rule(page, 5550);
  for (int k = 0; k < kStatementKinds; ++k) PrintItemList(page, s, k, input.yearTotalCaptions[k]);

  HeavyRule(page, 15800);
  page.setFontSize(6);
  page.text(7860, 15820, kPrintedPageFooter);
  return page;
}

}  // namespace tarvelo
