// The printed settlement page: fixed-width lines, their places, the rules
// and the 43-item limit with the others line.
#include "settlement/statement_page_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>

#include "core/fixed_field.h"
#include "fixtures/page_replay.h"

namespace tarvelo {
namespace {

// Shorthand for Currency::fromDouble.
Currency C(double value) { return Currency::fromDouble(value); }

// Right-aligns a figure in its field: 14 positions by default, as on month rows. List amounts pass
// 17.
std::string Field(const std::string& text, std::size_t width = 14) { return RightAligned(text, width); }

// --- month rows -------------------------------------------------------------------------

struct MonthRowCase {
  const char* name;
  int month;
  double sales, purchases, expenses;
  // Texts before alignment; each becomes a 14-wide field.
  std::vector<std::string> fields;  // the six figures after "月"
};
void PrintTo(const MonthRowCase& c, std::ostream* os) { *os << c.name; }

class MonthRowTest : public ::testing::TestWithParam<MonthRowCase> {};

TEST_P(MonthRowTest, Line) {
  const MonthRowCase& c = GetParam();
  // The month number is right-aligned in four positions and followed by "月" and six fields.
  std::string expected = RightAligned(NumberText(c.month), 4) + "月";
  for (const std::string& f : c.fields) expected += Field(f);
  EXPECT_EQ(MonthRowLine(c.month, C(c.sales), C(c.purchases), C(c.expenses)), expected);
}

// Fields are sales, purchases, expenses, gross, net and net margin (net / sales). Loss: 1000 - 900
// = 100 gross, 100 - 350 = -250 net, -25.00%. Zero sales print ".00%". A figure wider than 14
// keeps its leftmost 14, so "123,456,789,012,345" becomes "123,456,789,01". In the last case gross
// is 400 trillion and net -50 trillion, and the margin 1 - 950 / 900 = -5.56% still comes out even
// though the cost sum is out of range.
INSTANTIATE_TEST_SUITE_P(
    Rows, MonthRowTest,
    ::testing::Values(
        MonthRowCase{"Ordinary", 1, 1000, 300, 200, {"1,000", "300", "200", "700", "500", "50.00%"}},
        MonthRowCase{"SalesWithoutCostsIsAHundredPercent", 2, 5000, 0, 0, {"5,000", "0", "0", "5,000", "5,000", "100.00%"}},
        MonthRowCase{"CostsWithoutSalesPrintZeroRate", 3, 0, 800, 150, {"0", "800", "150", "-800", "-950", ".00%"}},
        MonthRowCase{"NoFigures", 12, 0, 0, 0, {"0", "0", "0", "0", "0", ".00%"}},
        MonthRowCase{"Loss", 7, 1000, 900, 350, {"1,000", "900", "350", "100", "-250", "-25.00%"}},
        MonthRowCase{"LongAmountKeepsItsLeftmost14", 9, 123456789012345.0, 0, 0,
                     {"123,456,789,01", "0", "0", "123,456,789,01", "123,456,789,01", "100.00%"}},
        // P + E = 950,000,000,000,000 lies beyond the range of amounts; the
        // margin is still 1 - 9.5 / 9.
        MonthRowCase{"CostsWhoseSumLeavesTheRangeOfAmounts", 6, 900000000000000.0, 500000000000000.0,
                     450000000000000.0,
                     {"900,000,000,00", "500,000,000,00", "450,000,000,00", "400,000,000,00", "-50,000,000,00",
                      "-5.56%"}}),
    [](const auto& info) { return std::string(info.param.name); });

// half + half = 1,000,000,000,000,000, beyond the range that 950,000,000,000,000 already leaves.
TEST(MonthRow, AProfitOutOfRangeIsNamed) {
  const Currency half = C(500000000000000.0);
  const struct {
    Currency sales, purchases, expenses;
    const char* figure;
  } cases[] = {{-half, half, C(0), "3月の粗利益"}, {C(0), half, half, "3月の純利益"}};
  for (const auto& c : cases) {
    try {
      MonthRowLine(3, c.sales, c.purchases, c.expenses);
      ADD_FAILURE() << c.figure << " printed";
    } catch (const PageFigureTooLarge& e) {
      EXPECT_EQ(e.figure, c.figure);
    }
  }
}

// The total row is "  合計", then sales, purchases, expenses, year gross, year net and NetRatio as a
// percent, where 0.2262 gives "22.62%".
TEST(TotalRow, FieldsOfTheYear) {
  Statement s;
  s.YearSales = C(12600);
  s.YearPurchases = C(5250);
  s.YearExpenses = C(4500);
  s.GrossCumulative = C(7350);
  s.NetCumulative = C(2850);
  s.NetRatio = C(0.2262);
  EXPECT_EQ(TotalRowLine(s), "  合計" + Field("12,600") + Field("5,250") + Field("4,500") + Field("7,350") +
                                 Field("2,850") + Field("22.62%"));
  // A default Statement prints zeros and ".00%".
  EXPECT_EQ(TotalRowLine(Statement{}), "  合計" + Field("0") + Field("0") + Field("0") + Field("0") + Field("0") +
                                           Field(".00%"));
}

// --- the page ----------------------------------------------------------------------------

using fixtures::Printed;
using fixtures::Replay;

// Base page input. The three year-total captions are screen text and include the trailing blank.
SettlementPageInput Input() {
  SettlementPageInput in;
  in.yearFolder = "2003";
  in.date = "2026/12/14";
  in.yearTotalCaptions = {"0 ", "0 ", "0 "};
  return in;
}

// A kind of `count` items, item i (1-based) named "品目i" with total 1000 + i.
Statement WithPurchases(int count) {
  Statement s;
  for (int i = count; i >= 1; --i) {
    s.StmtItemName[kPurchasesKind].push_back("品目" + std::to_string(i));
    s.StmtItemTotal[kPurchasesKind].push_back(C(1000 + i));
  }
  return s;
}

// page.at(x, y) finds the text printed at that position, in twips.
TEST(SettlementPage, HeadingRulesAndFooter) {
  const Replay page(SettlementPage(Statement{}, Input()));
  EXPECT_EQ(page.fonts, std::vector<std::string>{"ＭＳ 明朝"});
  ASSERT_NE(page.at(1000, 100), nullptr);
  EXPECT_EQ(page.at(1000, 100)->text, "2003期\u3000収支内訳書");
  EXPECT_EQ(page.at(1000, 100)->size, 20);
  ASSERT_NE(page.at(9500, 300), nullptr);
  EXPECT_EQ(page.at(9500, 300)->text, "2026/12/14");
  EXPECT_EQ(page.at(9500, 300)->size, 10);
  ASSERT_NE(page.at(500, 700), nullptr);
  EXPECT_EQ(page.at(500, 700)->text,
            "   　　　　 　売上　　　　　仕入　　　　　経費　　　　 粗利益    　　純利益　　　　純利益率");
  EXPECT_EQ(page.at(500, 700)->size, 11);
  ASSERT_NE(page.at(500, 4300), nullptr);
  EXPECT_EQ(page.at(500, 4300)->text,
            "    期首在庫金額　　　　　　　期末在庫金額　　　　　消費税引前利益額　　　　　　消費税額");
  ASSERT_NE(page.at(500, 5300), nullptr);
  EXPECT_EQ(page.at(500, 5300)->text,
            "  　　売上（収入）金額の明細　　　     　　仕入金額明細　　　　　　　　　　経費金額明細");
  ASSERT_NE(page.at(7860, 15820), nullptr);
  EXPECT_EQ(page.at(7860, 15820)->text, "Printed by Tarvelo V7.1.0.2");
  EXPECT_EQ(page.at(7860, 15820)->size, 6);

  // Eight horizontal rules. The first and last are heavy, width 2 from x 550 to 11000; the rest
  // are width 1 from 600 to 10900.
  const std::vector<double> ruleY = {550, 940, 3620, 3920, 4550, 4850, 5550, 15800};
  ASSERT_EQ(page.rules.size(), ruleY.size());
  for (std::size_t i = 0; i < ruleY.size(); ++i) {
    const bool heavy = i == 0 || i + 1 == ruleY.size();
    EXPECT_EQ(page.rules[i].y1, ruleY[i]);
    EXPECT_EQ(page.rules[i].y2, ruleY[i]);
    EXPECT_EQ(page.rules[i].x1, heavy ? 550 : 600) << i;
    EXPECT_EQ(page.rules[i].x2, heavy ? 11000 : 10900) << i;
    EXPECT_EQ(page.rules[i].width, heavy ? 2 : 1) << i;
  }
}

// "2004x" is cut to its first four characters.
TEST(SettlementPage, TheTitleTakesTheFirstFourCharactersOfTheYearFolder) {
  SettlementPageInput in = Input();
  in.yearFolder = "2004x";
  const Replay page(SettlementPage(Statement{}, in));
  ASSERT_NE(page.at(1000, 100), nullptr);
  EXPECT_EQ(page.at(1000, 100)->text, "2004期\u3000収支内訳書");
}

// Month m prints at y = 950 + 220 (m - 1), so December is at 3370 and the total row at 3650.
TEST(SettlementPage, TwelveMonthRowsOneLineApartAboveTheTotalRow) {
  Statement s;
  s.StmtMonthTotal[kSalesKind][4] = C(3000);
  const Replay page(SettlementPage(s, Input()));
  for (int m = 1; m <= 12; ++m) {
    const Printed* row = page.at(500, 950 + 220 * (m - 1));
    ASSERT_NE(row, nullptr) << m;
    EXPECT_EQ(row->text, MonthRowLine(m, m == 4 ? C(3000) : C(0), C(0), C(0)));
  }
  ASSERT_NE(page.at(500, 3650), nullptr);
  EXPECT_EQ(page.at(500, 3650)->text, TotalRowLine(s));
}

// Each box prints its caption read back as a number in a 14-wide field. A caption's trailing blank
// is dropped, and an empty caption gives all blanks.
TEST(SettlementPage, InventoryBlockPrintsTheBoxesAndCaptionsAsNumbers) {
  SettlementPageInput in = Input();
  in.openingInventory = "1,500";
  in.closingInventory = "";  // empty: a field of blanks
  in.preTaxProfit = "12,345 ";
  in.taxDue = "-300 ";
  const Replay page(SettlementPage(Statement{}, in));
  const std::pair<double, std::string> expected[] = {
      {760, Field("1,500")}, {3520, Field("")}, {6120, Field("12,345")}, {8700, Field("-300")}};
  for (const auto& [x, text] : expected) {
    ASSERT_NE(page.at(x, 4600), nullptr) << x;
    EXPECT_EQ(page.at(x, 4600)->text, text);
  }
}

TEST(SettlementPage, FortyThreeItemsArePrintedWithoutAnOthersLine) {
  const Replay page(SettlementPage(WithPurchases(43), Input()));
  for (int p = 1; p <= 43; ++p) {
    const double y = 5400 + 230 * p;
    ASSERT_NE(page.at(4200, y), nullptr) << p;
    EXPECT_EQ(page.at(4200, y)->text, LeftAligned("品目" + std::to_string(44 - p), 19));
    ASSERT_NE(page.at(5400, y), nullptr) << p;
    EXPECT_EQ(page.at(5400, y)->text, Field("1,0" + std::string(44 - p < 10 ? "0" : "") + std::to_string(44 - p), 17));
  }
  // With exactly 43 items, no 44th line is printed.
  EXPECT_EQ(page.at(4200, 5400 + 230 * 44), nullptr);
}

TEST(SettlementPage, TheFortyFourthLineGathersTheOthers) {
  // Items 1..50 with totals 1001..1050; the 43 largest are listed, the other
  // seven (1001..1007 = 7028) are read from the year total on screen.
  Statement s = WithPurchases(50);
  Currency all;
  for (const Currency& t : s.StmtItemTotal[kPurchasesKind]) all += t;
  SettlementPageInput in = Input();
  // The others amount is the screen's year total less the 43 listed: 51,275 - 44,247 = 7,028. The
  // line counts the seven unlisted items.
  in.yearTotalCaptions[kPurchasesKind] = "51,275 ";
  ASSERT_EQ(all, C(51275));
  const Replay page(SettlementPage(s, in));
  const double y = 5400 + 230 * 44;
  ASSERT_NE(page.at(4200, y), nullptr);
  EXPECT_EQ(page.at(4200, y)->text, LeftAligned("その他合計 7件", 19));
  ASSERT_NE(page.at(5400, y), nullptr);
  EXPECT_EQ(page.at(5400, y)->text, Field("7,028", 17));
  // Nothing is printed after the others line.
  EXPECT_EQ(page.at(4200, 5400 + 230 * 45), nullptr);
}

TEST(SettlementPage, NamesAreCutToNineteenPositionsAndNumericNamesPrintAsNumbers) {
  // Full-width characters take two positions: the ideographic space after
  // 本社 would be the 19th and 20th.
  Statement s;
  s.StmtItemName[kSalesKind] = {"株式会社ｱｵﾊﾞ, 本社　第二営業部の売掛先", "1,000", "0"};
  s.StmtItemTotal[kSalesKind] = {C(3), C(2), C(1)};
  s.StmtItemName[kExpensesKind] = {"家賃"};
  s.StmtItemTotal[kExpensesKind] = {C(0)};
  const Replay page(SettlementPage(s, Input()));
  ASSERT_NE(page.at(560, 5630), nullptr);
  EXPECT_EQ(page.at(560, 5630)->text, LeftAligned("株式会社ｱｵﾊﾞ, 本社", 19));
  ASSERT_NE(page.at(560, 5860), nullptr);
  // A name that reads as a number prints as that number without separators: "1,000" becomes
  // "1000".
  EXPECT_EQ(page.at(560, 5860)->text, LeftAligned("1000", 19));
  ASSERT_NE(page.at(560, 6090), nullptr);
  // The name "0" prints as blanks, while a zero amount in the expenses column still prints "0".
  EXPECT_EQ(page.at(560, 6090)->text, std::string(19, ' '));
  ASSERT_NE(page.at(2000, 5630), nullptr);
  EXPECT_EQ(page.at(2000, 5630)->text, Field("3", 17));
  ASSERT_NE(page.at(7650, 5630), nullptr);
  // Expenses names and amounts are at x 7650 and 9000; sales are at 560 and 2000.
  EXPECT_EQ(page.at(7650, 5630)->text, LeftAligned("家賃", 19));
  ASSERT_NE(page.at(9000, 5630), nullptr);
  EXPECT_EQ(page.at(9000, 5630)->text, Field("0", 17));
}

// --- names beside amounts -----------------------------------------------------------------

// Where the ink of a printed text begins and ends across the page: blanks
// leave none, and every position is 110 twips wide at 11 points.
struct Ink {
  double left, right;
};
// For an all-blank text, find_last_not_of gives npos and npos + 1 wraps to 0, so right is x and
// left lies at the text's far end.
Ink InkOf(const Printed& p) {
  const std::size_t first = p.text.find_first_not_of(' ');
  const std::size_t end = p.text.find_last_not_of(' ') + 1;
  // PrintedWidth counts positions, two for a full-width character, and each position spans 110
  // twips.
  return {p.x + 110.0 * PrintedWidth(p.text.substr(0, first)), p.x + 110.0 * PrintedWidth(p.text.substr(0, end))};
}

// Name x for sales, purchases and expenses, indexed by kind.
constexpr double kNameX[] = {560, 4200, 7650};
// Amount x per kind, in the same order.
constexpr double kAmountX[] = {2000, 5400, 9000};

// One item of `kind` with `name` and `total`, printed on the first list line.
struct ListLine {
  std::string name, amount;
};
// Prints a page with a single item of the kind and returns its first list line. It returns an
// empty pair when either text is missing, which then fails the comparison.
ListLine PrintedListLine(int kind, const std::string& name, Currency total) {
  Statement s;
  s.StmtItemName[kind] = {name};
  s.StmtItemTotal[kind] = {total};
  const Replay page(SettlementPage(s, Input()));
  const Printed* n = page.at(kNameX[kind], 5630);
  const Printed* a = page.at(kAmountX[kind], 5630);
  if (!n || !a) return {};
  return {n->text, a->text};
}

TEST(SettlementPage, ANameStopsABlankShortOfItsAmount) {
  // Amount 135,802,467 fills 11 of 17 positions, so its ink starts at 2000 + 6 x 110 = 2660. A
  // name ending one blank earlier may reach 2550, and (2550 - 560) / 110 = 18.09 gives 18
  // positions, nine kanji. Likewise 1,234,567,890 leaves 13 positions from x 4200. A full 17-wide
  // amount at 9000 leaves 11 positions from 7650, and half a kanji cannot print. An amount of
  // 1,000 leaves more than 19, so the cap of 19 decides.
  const struct {
    int kind;
    const char* name;
    double total;
    const char* printed;
  } cases[] = {
      // The amount begins 19 positions after the name: 18 for the name, a blank.
      {kSalesKind, "株式会社青葉本社第二営業部北関東支所", 135802467, "株式会社青葉本社第"},
      // Nineteen half-width characters beside a ten-digit amount.
      {kPurchasesKind, "ABCDEFGHIJKLMNOPQRS", 1234567890, "ABCDEFGHIJKLM"},
      // An amount filling its field leaves 11 positions, five and a half kanji.
      {kExpensesKind, "地代家賃共益費駐車場代", 1000000000000, "地代家賃共"},
      // A small amount leaves the whole field of 19.
      {kPurchasesKind, "ABCDEFGHIJKLMNOPQRS", 1000, "ABCDEFGHIJKLMNOPQRS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintedListLine(c.kind, c.name, C(c.total)).name, LeftAligned(c.printed, 19)) << c.name;
  }
}

// Names of mixed widths are printed in every kind beside zero, both raw extremes, and plus and
// minus 9, 99 and so on. Each name's ink must end at least one position before its amount's ink
// and within 19 positions.
TEST(SettlementPage, NoNameReachesItsAmountWhateverTheyHold) {
  const std::string names[] = {
      "株式会社青葉本社第二営業部北関東支所",
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      "ｱ株式会社ｱｵﾊﾞ本社第二営業部北関東支所",
      "１２３４５６７８９０１２３４５６７８９０",
      "12345678901234567890",
  };
  std::vector<Currency> totals = {C(0), Currency::fromRaw(std::numeric_limits<std::int64_t>::max()),
                                  Currency::fromRaw(std::numeric_limits<std::int64_t>::min())};
  // t runs 9, 99, ... up to fourteen nines; fifteen nines reaches 1e14 and ends the loop.
  for (double t = 9; t < 1e14; t = t * 10 + 9) {
    totals.push_back(C(t));
    totals.push_back(C(-t));
  }
  for (int kind = 0; kind < kStatementKinds; ++kind) {
    for (const std::string& name : names) {
      for (const Currency& total : totals) {
        const ListLine line = PrintedListLine(kind, name, total);
        const Ink nameInk = InkOf({kNameX[kind], 5630, 11, line.name});
        const Ink amountInk = InkOf({kAmountX[kind], 5630, 11, line.amount});
        EXPECT_LE(nameInk.right + 110, amountInk.left) << name << " beside " << line.amount;
        EXPECT_LE(nameInk.right, kNameX[kind] + 19 * 110) << name;
      }
    }
  }
}

// --- figures out of range ------------------------------------------------------------------

TEST(SettlementPage, ADigitOnlyNameBeyondTheNumberRangePrintsAsItsText) {
  // Cut to its field like any name.
  EXPECT_EQ(PrintedListLine(kSalesKind, "12345678901234567890", C(1000)).name, "1234567890123456789");
}

// Each case puts an out-of-range text into one input field through a member pointer. The page must
// throw naming that figure.
TEST(SettlementPage, AFigureOutOfRangeIsNamed) {
  const struct {
    const char* figure;
    std::string SettlementPageInput::*shown;
    const char* text;
  } cases[] = {
      {"期首棚卸額", &SettlementPageInput::openingInventory, "99999999999999999999"},
      {"期末棚卸額", &SettlementPageInput::closingInventory, "99999999999999999999"},
      // Shown rounded to whole yen, the largest profit no longer reads back.
      {"税引前利益", &SettlementPageInput::preTaxProfit, "922,337,203,685,478"},
      {"消費税額", &SettlementPageInput::taxDue, "-99,999,999,999,999,999,999 "},
  };
  for (const auto& c : cases) {
    SettlementPageInput in = Input();
    in.*c.shown = c.text;
    try {
      SettlementPage(Statement{}, in);
      ADD_FAILURE() << c.figure << " printed";
    } catch (const PageFigureTooLarge& e) {
      EXPECT_EQ(e.figure, c.figure);
    }
  }
}

// 43 items of `each` and, after them, `rest` split into two items.
Statement PurchasesWithOthers(Currency each, Currency restHalf) {
  Statement s;
  for (int i = 0; i < 43; ++i) {
    s.StmtItemName[kPurchasesKind].push_back("品目");
    s.StmtItemTotal[kPurchasesKind].push_back(each);
  }
  for (int i = 0; i < 2; ++i) {
    s.StmtItemName[kPurchasesKind].push_back("返品");
    s.StmtItemTotal[kPurchasesKind].push_back(restHalf);
  }
  return s;
}

TEST(SettlementPage, TheOthersAmountNeedsOnlyItselfToFitTheRange) {
  // The 43 listed items add up to 1,806,000,000,000,000, beyond the range
  // of amounts; the two others bring the year back to 900,000,000,000,000.
  const Statement s = PurchasesWithOthers(C(42000000000000), C(-453000000000000));
  SettlementPageInput in = Input();
  // The others amount is the caption less the listed sum: 900 - 1,806 = -906 trillion,
  // "-906,000,000,000,000", cut to its leftmost 17 positions.
  in.yearTotalCaptions[kPurchasesKind] = "900,000,000,000,000 ";
  const Replay page(SettlementPage(s, in));
  const Printed* others = page.at(5400, 5400 + 230 * 44);
  ASSERT_NE(others, nullptr);
  EXPECT_EQ(others->text, "-906,000,000,000,");

  // With -900 trillion the difference is -2,706 trillion, which is out of range. The two unlisted
  // items still add up to -906 trillion, so the others amount follows the caption, not the
  // unlisted items.
  in.yearTotalCaptions[kPurchasesKind] = "-900,000,000,000,000 ";
  try {
    SettlementPage(s, in);
    ADD_FAILURE() << "an others amount of -2,706,000,000,000,000 printed";
  } catch (const PageFigureTooLarge& e) {
    EXPECT_EQ(e.figure, "仕入のその他合計");
  }
}

}  // namespace
}  // namespace tarvelo
