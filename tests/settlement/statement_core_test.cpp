// The year-end statement: tax-adjusted totals with their floors, month rows,
// year totals and margins, tax due, ranking, and the reading of the files.
#include "settlement/statement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/messages.h"
#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"
#include "settlement/statement_screen.h"

namespace tarvelo {
namespace {

// Shorthand for Currency::fromDouble, so cases can be written as plain doubles.
Currency C(double value) { return Currency::fromDouble(value); }
// One plus a 5% rate, the factor used by most tests here.
const Currency kFactor105 = C(1.05);

// A kind with one row per (attribute, amount per month) pair.
KindYear Kind(std::initializer_list<std::tuple<const char*, const char*, double>> rows) {
  KindYear kind;
  for (const auto& [name, attr, monthly] : rows) {
    KindYear::Row row{name, attr, {}};
    // monthAmount is indexed by month from 1 to kStatementMonths, so index 0 is never set here.
    for (int m = 1; m <= kStatementMonths; ++m) row.monthAmount[m] = C(monthly);
    kind.rows.push_back(row);
  }
  return kind;
}

// A kind with one row whose amount is only in month `month`.
KindYear OneMonth(const char* attr, int month, double amount) {
  KindYear kind;
  KindYear::Row row{"item", attr, {}};
  // Only `month` is set; every other month keeps its default amount.
  row.monthAmount[month] = C(amount);
  kind.rows.push_back(row);
  return kind;
}

// --- one monthly amount by tax mode ---------------------------------------------

struct TaxCase {
  const char* name;
  const char* attr;
  double amount;   // in January only
  // One plus the tax rate; 1.0 means no tax is added or contained.
  double factor;
  // Expected January total after adjustment. It is also the item's year total, since no other
  // month holds an amount.
  double monthTotal;
  double exclusiveTax;
  double inclusiveTax;
};
void PrintTo(const TaxCase& c, std::ostream* os) { *os << c.name; }

class TaxModeTest : public ::testing::TestWithParam<TaxCase> {};

TEST_P(TaxModeTest, MonthAndItemTotalsAndTax) {
  const TaxCase& c = GetParam();
  SettlementLedgers ledgers;
  ledgers[kSalesKind] = OneMonth(c.attr, 1, c.amount);
  const Statement s = ComputeStatement(ledgers, C(c.factor));
  EXPECT_EQ(s.StmtMonthTotal[kSalesKind][1], C(c.monthTotal));
  // Asserted first, because reading item 0 of an empty list would be out of bounds.
  ASSERT_EQ(s.itemCount(kSalesKind), 1);
  EXPECT_EQ(s.StmtItemTotal[kSalesKind][0], C(c.monthTotal));
  EXPECT_EQ(s.ExclusiveTax[kSalesKind], C(c.exclusiveTax));
  EXPECT_EQ(s.InclusiveTax[kSalesKind], C(c.inclusiveTax));
  // Only sales has rows here, so tax due is just that kind's two taxes.
  EXPECT_EQ(s.TaxDue, C(c.exclusiveTax + c.inclusiveTax));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TaxModeTest,
    ::testing::Values(TaxCase{"Exclusive1000", "外現**", 1000, 1.05, 1050, 50, 0},
                      TaxCase{"Exclusive999FloorsTo1048And49", "外掛月末", 999, 1.05, 1048, 49, 0},
                      TaxCase{"ExclusiveNegativeFloorsDown", "外現**", -1001, 1.05, -1052, -51, 0},
                      TaxCase{"ExclusiveAtEightPercent", "外現**", 999, 1.08, 1078, 79, 0},
                      TaxCase{"Inclusive1050Has50", "内現**", 1050, 1.05, 1050, 0, 50},
                      TaxCase{"Inclusive1000Has47", "内掛20日", 1000, 1.05, 1000, 0, 47},
                      TaxCase{"InclusiveFractionKeptInTotal", "内現**", 100.5, 1.05, 100.5, 0, 4},
                      TaxCase{"TaxFree", "無現**", 1000, 1.05, 1000, 0, 0},
                      TaxCase{"UnknownModeCountsAsTaxFree", "?", 1000, 1.05, 1000, 0, 0},
                      TaxCase{"RateZeroExclusive", "外現**", 999, 1.0, 999, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatementFloors, EachAdditionIsFlooredWithTheRunningTotal) {
  SettlementLedgers ledgers;
  // Two tax-exclusive rows of 10 a month: 10.5 each, floored after each
  // addition, so a month gives 20 (not 21) and the tax of 0.5 never adds up.
  ledgers[kPurchasesKind] = Kind({{"A", "外現**", 10}, {"B", "外現**", 10}});
  // A tax-inclusive fraction before a tax-exclusive row is floored with it.
  ledgers[kExpensesKind] = Kind({{"C", "内現**", 0.6}, {"D", "外現**", 10}});
  const Statement s = ComputeStatement(ledgers, kFactor105);
  for (int m = 1; m <= kStatementMonths; ++m) {
    EXPECT_EQ(s.StmtMonthTotal[kPurchasesKind][m], C(20)) << m;
    EXPECT_EQ(s.StmtMonthTotal[kExpensesKind][m], C(11)) << m;  // floor(0.6 + 10.5)
  }
  EXPECT_EQ(s.StmtItemTotal[kPurchasesKind][0], C(120));  // 12 x floor(.. + 10.5)
  EXPECT_EQ(s.ExclusiveTax[kPurchasesKind], C(0));
  // The tax-inclusive row keeps its fractions: 12 x 0.6.
  EXPECT_EQ(s.StmtItemTotal[kExpensesKind][0], C(120));
  // Items come out ranked: D at 120 is item 0 and C at 7.2 is item 1, though C comes first in the
  // file.
  EXPECT_EQ(s.StmtItemTotal[kExpensesKind][1], C(7.2));
}

// --- month rows, year totals, margins and tax due ------------------------------------

// Sales, purchases and expenses in January, March (no sales) and May.
SettlementLedgers ThreeMonths() {
  // Sales are tax-inclusive, purchases tax-exclusive and expenses tax-free, so each mode feeds the
  // month rows differently.
  SettlementLedgers ledgers;
  KindYear sales;
  sales.rows.push_back({"counter", "内現**", {}});
  sales.rows[0].monthAmount[1] = C(10500);
  sales.rows[0].monthAmount[5] = C(2100);
  KindYear purchases;
  purchases.rows.push_back({"supplier", "外掛月末", {}});
  purchases.rows[0].monthAmount[1] = C(4000);
  purchases.rows[0].monthAmount[3] = C(1000);
  KindYear expenses;
  expenses.rows.push_back({"rent", "無現**", {}});
  expenses.rows[0].monthAmount[1] = C(1000);
  expenses.rows[0].monthAmount[3] = C(500);
  expenses.rows[0].monthAmount[5] = C(3000);
  ledgers[kSalesKind] = sales;
  ledgers[kPurchasesKind] = purchases;
  ledgers[kExpensesKind] = expenses;
  return ledgers;
}

TEST(StatementMonths, AMonthWithoutSalesStillCountsItsCosts) {
  // Purchases enter as 4000 x 1.05 = 4200 and 1000 x 1.05 = 1050; sales and expenses keep their
  // amounts.
  const Statement s = ComputeStatement(ThreeMonths(), kFactor105);
  // January: 10500 - 4200 = 6300 gross, - 1000 = 5300 net.
  EXPECT_EQ(s.MonthGross[1], C(6300));
  EXPECT_EQ(s.MonthNet[1], C(5300));
  // March has no sales: -1050 gross, -1550 net, and it counts.
  EXPECT_EQ(s.MonthGross[3], C(-1050));
  EXPECT_EQ(s.MonthNet[3], C(-1550));
  // Running net after March: 5300, plus 0 for February, less 1550, is 3750.
  EXPECT_EQ(s.NetCumulativeAt[3], C(3750));
  // May: 2100 gross, -900 net.
  EXPECT_EQ(s.MonthNet[5], C(-900));
  EXPECT_EQ(s.YearSales, C(12600));
  EXPECT_EQ(s.YearPurchases, C(5250));
  EXPECT_EQ(s.YearExpenses, C(4500));
  EXPECT_EQ(s.GrossCumulative, C(7350));
  EXPECT_EQ(s.NetCumulative, C(2850));
  // The last month's running net equals the year net.
  EXPECT_EQ(s.NetCumulativeAt[12], s.NetCumulative);
  // Ratios are rounded to four decimals, not cut off: 0.226190 gives 0.2262, not 0.2261.
  EXPECT_EQ(s.GrossRatio, C(0.5833));  // 7350 / 12600 = 0.583333..
  EXPECT_EQ(s.NetRatio, C(0.2262));    // 2850 / 12600 = 0.226190..
  // Tax: sales 500 + 100 contained, purchases 200 + 50 added.
  EXPECT_EQ(s.InclusiveTax[kSalesKind], C(600));
  EXPECT_EQ(s.ExclusiveTax[kPurchasesKind], C(250));
  // The purchases' added tax is taken off the sales' contained tax: 600 - 250.
  EXPECT_EQ(s.TaxDue, C(350));
}

// Grid rows are months from 0 for January. Columns are sales, purchases, expenses, gross, gross
// margin, net, net margin, running gross and running net, and every figure carries a trailing
// blank.
TEST(StatementMonths, TheScreenShowsEveryMonthAndLeavesMarginsOfMonthsWithoutSalesEmpty) {
  const StatementScreen screen = ScreenOf(ComputeStatement(ThreeMonths(), kFactor105));
  using Row = std::array<std::string, kGridColumns>;
  // Margins divide by the month's own sales: 6300 / 10500 = 60.00%, and 5300 / 10500 = 50.476% is
  // shown as 50.48%.
  EXPECT_EQ(screen.grid[0], (Row{"10,500 ", "4,200 ", "1,000 ", "6,300 ", "60.00% ", "5,300 ", "50.48% ", "6,300 ", "5,300 "}));
  // February has no figures, yet its running columns carry January's 6,300 and 5,300 forward. A
  // margin with zero sales is empty text, not 0%.
  EXPECT_EQ(screen.grid[1], (Row{"0 ", "0 ", "0 ", "0 ", "", "0 ", "", "6,300 ", "5,300 "}));
  EXPECT_EQ(screen.grid[2], (Row{"0 ", "1,050 ", "500 ", "-1,050 ", "", "-1,550 ", "", "5,250 ", "3,750 "}));
  // May: 2100 / 2100 = 100.00% gross, and -900 / 2100 = -42.857% is shown as -42.86%.
  EXPECT_EQ(screen.grid[4], (Row{"2,100 ", "0 ", "3,000 ", "2,100 ", "100.00% ", "-900 ", "-42.86% ", "7,350 ", "2,850 "}));
  // Totals run sales, purchases, expenses, gross, gross ratio, net ratio, net, then the two
  // year-end running figures, which repeat gross and net.
  EXPECT_EQ(screen.totals, (std::array<std::string, 9>{"12,600 ", "5,250 ", "4,500 ", "7,350 ", "58.33% ", "22.62% ",
                                                        "2,850 ", "7,350 ", "2,850 "}));
  EXPECT_EQ(screen.preTaxProfit, "2,850 ");
  EXPECT_EQ(screen.taxDue, "350 ");
}

// With no sales for the year, both ratios are set to zero instead of being divided.
TEST(StatementMonths, AYearWithoutSalesShowsZeroMargins) {
  SettlementLedgers ledgers;
  ledgers[kExpensesKind] = OneMonth("無現**", 6, 800);
  const Statement s = ComputeStatement(ledgers, kFactor105);
  EXPECT_EQ(s.NetCumulative, C(-800));
  EXPECT_EQ(s.GrossRatio, C(0));
  EXPECT_EQ(s.NetRatio, C(0));
  const StatementScreen screen = ScreenOf(s);
  EXPECT_EQ(screen.totals[0], "0 ");
  // A zero ratio is shown as ".00% " with no leading zero, unlike the empty text of a month
  // without sales.
  EXPECT_EQ(screen.totals[4], ".00% ");
  EXPECT_EQ(screen.totals[5], ".00% ");
  EXPECT_EQ(screen.totals[6], "-800 ");
}

// --- ranking ------------------------------------------------------------------------------

struct RankCase {
  const char* name;
  std::vector<double> totals;       // of items A, B, C, ... in file order
  std::vector<std::string> ranked;  // names in listed order
};
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class RankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTest, ListedOrder) {
  const RankCase& c = GetParam();
  std::vector<std::string> names;
  std::vector<Currency> totals;
  for (std::size_t i = 0; i < c.totals.size(); ++i) {
    // Item i gets the one-letter name 'A' + i, so expected orders can be written as letters.
    names.push_back(std::string(1, static_cast<char>('A' + i)));
    totals.push_back(C(c.totals[i]));
  }
  // RankItems reorders names and totals in place and together, by descending total.
  RankItems(names, totals);
  EXPECT_EQ(names, c.ranked);
  // Totals must come out descending, in step with the names.
  for (std::size_t i = 1; i < totals.size(); ++i) EXPECT_GE(totals[i - 1], totals[i]);
}

// Equal totals do not keep file order. Fifty and fifty list B before A, four sevens list D, A, B,
// C, and in the pairs D comes before B while A stays before C. A stable sort would fail these
// cases.
INSTANTIATE_TEST_SUITE_P(
    Orders, RankTest,
    ::testing::Values(RankCase{"Descending", {100, 300, 200}, {"B", "C", "A"}},
                      RankCase{"TwoEqualReversed", {50, 50}, {"B", "A"}},
                      RankCase{"FourEqualListedDABC", {7, 7, 7, 7}, {"D", "A", "B", "C"}},
                      RankCase{"PairsOfEqual", {5, 7, 5, 7}, {"D", "B", "A", "C"}},
                      RankCase{"NegativeAndZeroLast", {-10, 0, 20}, {"C", "B", "A"}},
                      RankCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// B is tax-exclusive: 1000 x 1.05 x 12 = 12600. C is tax-free: -100.5 x 12 = -1206. Each item
// gives a name line, then a 12-wide right-aligned amount line, in ranked order, and A's zero total
// gives 12 blanks.
TEST(StatementLists, NamesTravelWithTheirTotalsAndZeroShowsBlanks) {
  SettlementLedgers ledgers;
  ledgers[kSalesKind] = Kind({{"A", "無現**", 0}, {"B", "外現**", 1000}, {"C", "無現**", -100.5}});
  const StatementScreen screen = ScreenOf(ComputeStatement(ledgers, kFactor105));
  EXPECT_EQ(screen.listLines[kSalesKind],
            (std::vector<std::string>{"B", "      12,600", "A", "            ", "C", "      -1,206"}));
  // A kind with no rows gives no list lines at all.
  EXPECT_TRUE(screen.listLines[kPurchasesKind].empty());
}

// --- reading the files --------------------------------------------------------------------

class ReadLedgersTest : public ::testing::Test {
 protected:
  // Each test here reads the "2003" year folder of its own temporary app directory.
  std::filesystem::path dir() const { return app.yearDir("2003"); }
  fixtures::TempAppDir app;
};

// The December file lists the first row as "new", and that name is kept. Rows from each month are
// matched to December's by position.
TEST_F(ReadLedgersTest, RowsMatchByPositionWithDecemberNames) {
  using fixtures::Row;
  fixtures::WriteKind(dir(), "uri", {Row{"old", "無現**", {{1, "100"}, {31, "0.5"}}}, Row{"B", "外現**", {{2, "10"}}}},
                      {{12, {Row{"new", "無現**", {{5, "7"}}}, Row{"B", "外現**", {}}}},
                       {0, {Row{"prev", "無現**", {{1, "99999"}}}, Row{"B", "外現**", {}}}}});
  fixtures::WriteKind(dir(), "SHI", {Row{"S", "外掛月末", {{3, "1000"}}}});
  const SettlementLedgers ledgers = ReadSettlementLedgers(app.yearDir("2003"));
  const KindYear& sales = ledgers[kSalesKind];
  ASSERT_EQ(sales.rows.size(), 2u);
  EXPECT_EQ(sales.rows[0].name, "new");
  // The two entries of the first January row add up to 100.5.
  EXPECT_EQ(sales.rows[0].monthAmount[1], C(100.5));
  EXPECT_EQ(sales.rows[0].monthAmount[12], C(7));
  EXPECT_EQ(sales.rows[1].monthAmount[11], C(10));
  EXPECT_EQ(ledgers[kPurchasesKind].rows.at(0).monthAmount[6], C(1000));  // upper-case file names
  EXPECT_TRUE(ledgers[kExpensesKind].rows.empty());                       // no files at all: empty
}

// Without the July expenses file the whole read fails and names that file, rather than giving an
// empty July.
TEST_F(ReadLedgersTest, AMissingMonthFileIsNamed) {
  fixtures::WriteKind(dir(), "kei", {fixtures::Row{"K", "無現**", {}}});
  std::filesystem::remove(dir() / "M-7kei.DAT");
  try {
    ReadSettlementLedgers(app.yearDir("2003"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    // The message names the month, the kind, the file, the failed action and the reason.
    EXPECT_EQ(e.what(), FileMessage({DataFileName(7, "kei", "M-7kei.DAT"), Situation::CannotRead, Reason::NotFound}));
  }
}

TEST_F(ReadLedgersTest, ADamagedMonthFileIsNamed) {
  fixtures::WriteKind(dir(), "uri", {fixtures::Row{"U", "無現**", {}}});
  // The file ends inside a row.
  const std::string bytes = fixtures::ReadBytes(dir() / "M-4uri.DAT");
  // Keeping only the first half of the bytes makes the file end inside a row.
  std::ofstream(dir() / "M-4uri.DAT", std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  try {
    ReadSettlementLedgers(app.yearDir("2003"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), DamagedFileMessage(DataFileName(4, "uri", "M-4uri.DAT"), 16, Damage::EndsEarly));
  }
}

// September holds two rows against December's one. The read fails rather than silently losing the
// extra row's 500.
TEST_F(ReadLedgersTest, AMonthWithMoreRowsThanDecemberIsRefusedNotDropped) {
  using fixtures::Row;
  fixtures::WriteKind(dir(), "shi", {Row{"A", "無現**", {}}},
                      {{9, {Row{"A", "無現**", {}}, Row{"extra", "無現**", {{1, "500"}}}}}});
  try {
    ReadSettlementLedgers(app.yearDir("2003"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    // The message gives both files and both row counts.
    EXPECT_EQ(e.what(), MoreItemsThanDecember(DataFileName(9, "shi", "M-9shi.DAT"), 2,
                                              DataFileName(12, "shi", "M-12shi.DAT"), 1));
  }
}

// The statement of the café: the reduced items' month totals and tax at the
// rate of each month. Sales tax: 1,200 of the standard takeaway-free counter,
// 3 x 80 + 9 x 10 of the reduced takeaway, 3 x 80 + 9 x 10 in the boxed
// lunches; less 330 in the vegetables and 1,200 in the electricity.
TEST(ReducedRateStatement, MonthTotalsAndTaxDueAtEachMonthsRate) {
  const fixtures::TempAppDir app;
  const std::string dir = fixtures::ReducedCafeYear(app);
  // The fixture's per-month rates take the place of a single factor, so each month's rows are
  // adjusted at that month's rate.
  const Statement s = ComputeStatement(ReadSettlementLedgers(dir), fixtures::ReducedCafeRates());
  EXPECT_EQ(s.StmtMonthTotal[kSalesKind][3], C(3260));
  EXPECT_EQ(s.StmtMonthTotal[kSalesKind][4], C(3190));
  EXPECT_EQ(s.ExclusiveTax[kSalesKind], C(1200 + 330));
  EXPECT_EQ(s.InclusiveTax[kSalesKind], C(330));
  EXPECT_EQ(s.InclusiveTax[kPurchasesKind], C(330));
  // 1,530 + 330 of sales tax, less 330 and 1,200 on the cost side, leaves 330.
  EXPECT_EQ(s.TaxDue, C(1530 + 330 - 330 - 1200));
}

}  // namespace
}  // namespace tarvelo
