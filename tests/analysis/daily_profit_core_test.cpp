// The daily profit and loss of a month: day figures, margins, running sums,
// red negatives and the totals row, and reading the month's three files.
#include "analysis/daily_profit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>

#include "core/error.h"
#include "core/messages.h"
#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

// Tax factor for every test here except the reduced-rate one. Tax-exclusive amounts are multiplied
// by it, so 1,000 counts as 1,050.
const Currency kFactor = Currency::fromDouble(1.05);

// Builds a row named "item" with the given attribute. Only the listed days get amounts; every
// other day keeps the row's default.
MonthRow Item(const char* attr, std::map<int, double> amounts) {
  MonthRow row;
  row.name = "item";
  row.attr = attr;
  for (const auto& [day, amount] : amounts) row.amount[day] = Currency::fromDouble(amount);
  return row;
}

// One day of the table. `red` marks the red cells of the nine columns with
// 'R' ("sales, purchases, expenses, gross, margin, net, margin, cum, cum").
struct DayCase {
  const char* name;
  std::vector<MonthRow> sales, purchases, expenses;
  int day;
  // Expected text of each column on `day`. Every figure ends in a space, and an empty text means
  // the cell stays blank.
  std::array<const char*, kDailyColumns> cells;
  const char* red;
  // Texts of the totals row (sales, purchases, expenses, gross, margin, net, margin); there are no
  // totals for the two running sums.
  std::array<const char*, 7> totals;
};
// Lets gtest name a failing case by its `name` field.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DailyProfitDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(DailyProfitDayTest, CellsAndTotals) {
  const DayCase& c = GetParam();
  // The figures are computed from the three kinds' rows and then formatted, so each case checks
  // both the arithmetic and the display rules.
  const DailyProfitTable t = DailyProfitCells(ComputeDailyProfit({c.sales, c.purchases, c.expenses}, kFactor));
  for (int col = 0; col < kDailyColumns; ++col) {
    EXPECT_EQ(t.cells[c.day][col].text, c.cells[col]) << "column " << col;
    EXPECT_EQ(t.cells[c.day][col].red, c.red[col] == 'R') << "colour of column " << col;
  }
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.totals[i], c.totals[i]) << "total " << i;
}

// Stands for a kind with no items at all. Its amount cells then stay blank, whereas a kind with
// items but no amount on the day shows "0 ".
const std::vector<MonthRow> kNone;

// Margins show one decimal with no zero on either side of the point (100 is "100.% ", 0.3 is ".3%
// "). A day without sales shows no margin, and the totals row shows ".% " when the month's sales
// are zero. Traced through TaxInclusiveAndTaxFree: sales are 1,000 + 1,000 = 2,000, the
// tax-exclusive purchase is 1,050, so gross is 950 and the margin is 950 / 2,000 = 47.5 %. In
// FractionsAreRounded, each 10 with tax is 10.5; the sum shows 21, whereas rounding each item
// first would give 22.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyProfitDayTest,
    ::testing::Values(
        DayCase{"EmptyMonth", kNone, kNone, kNone, 17,
                {"", "", "", "0 ", "", "0 ", "", "0 ", "0 "}, ".........",
                {"0 ", "0 ", "0 ", "0 ", ".% ", "0 ", ".% "}},
        DayCase{"FilesWithItemsButNoAmounts", {Item("外現**", {})}, {Item("内現**", {})}, {Item("無現**", {})}, 30,
                {"0 ", "0 ", "0 ", "0 ", "", "0 ", "", "0 ", "0 "}, ".........",
                {"0 ", "0 ", "0 ", "0 ", ".% ", "0 ", ".% "}},
        DayCase{"TaxExclusiveSaleCountsWithTax", {Item("外掛20日", {{3, 1000}})}, kNone, kNone, 3,
                {"1,050 ", "", "", "1,050 ", "100.% ", "1,050 ", "100.% ", "1,050 ", "1,050 "}, ".........",
                {"1,050 ", "0 ", "0 ", "1,050 ", "100.% ", "1,050 ", "100.% "}},
        DayCase{"TaxInclusiveAndTaxFreeCountAsRecorded", {Item("内現**", {{3, 1000}}), Item("無現**", {{3, 1000}})},
                {Item("外現**", {{3, 1000}})}, kNone, 3,
                {"2,000 ", "1,050 ", "", "950 ", "47.5% ", "950 ", "47.5% ", "950 ", "950 "}, ".........",
                {"2,000 ", "1,050 ", "0 ", "950 ", "47.5% ", "950 ", "47.5% "}},
        DayCase{"FractionsAreRoundedOnlyForDisplay", {Item("外現**", {{9, 10}}), Item("外現**", {{9, 10}})}, kNone,
                kNone, 9, {"21 ", "", "", "21 ", "100.% ", "21 ", "100.% ", "21 ", "21 "}, ".........",
                {"21 ", "0 ", "0 ", "21 ", "100.% ", "21 ", "100.% "}},
        DayCase{"PurchasesWithoutSalesAreRedWithoutMargins", kNone, {Item("無掛月末", {{2, 1000}})},
                {Item("無現**", {{2, 300}})}, 2,
                {"", "1,000 ", "300 ", "-1,000 ", "", "-1,300 ", "", "-1,000 ", "-1,300 "}, "...R.R.RR",
                {"0 ", "1,000 ", "300 ", "-1,000 ", ".% ", "-1,300 ", ".% "}},
        DayCase{"NegativeSalesDayIsRed", {Item("無現**", {{4, -500}})}, {Item("無現**", {{4, 100}})}, kNone, 4,
                {"-500 ", "100 ", "", "-600 ", "120.% ", "-600 ", "120.% ", "-600 ", "-600 "}, "R..R.R.RR",
                {"-500 ", "100 ", "0 ", "-600 ", "120.% ", "-600 ", "120.% "}},
        DayCase{"NegativeMarginIsRed", {Item("無現**", {{5, 1000}})}, {Item("無現**", {{5, 1250}})}, kNone, 5,
                {"1,000 ", "1,250 ", "", "-250 ", "-25.% ", "-250 ", "-25.% ", "-250 ", "-250 "}, "...RRRRRR",
                {"1,000 ", "1,250 ", "0 ", "-250 ", "-25.% ", "-250 ", "-25.% "}},
        DayCase{"RunningSumsCarryEarlierDays", {Item("無現**", {{1, 1000}, {2, 500}})},
                {Item("無現**", {{1, 600}, {2, 800}})}, {Item("無現**", {{2, 50}})}, 2,
                {"500 ", "800 ", "50 ", "-300 ", "-60.% ", "-350 ", "-70.% ", "100 ", "50 "}, "...RRRR..",
                {"1,500 ", "1,400 ", "50 ", "100 ", "6.7% ", "50 ", "3.3% "}},
        DayCase{"ValueBelowZeroIsRedEvenWhenItShowsAsZero", {Item("無現**", {{6, 100}})},
                {Item("無現**", {{6, 100.4}})}, kNone, 6,
                {"100 ", "100 ", "", "0 ", "-.4% ", "0 ", "-.4% ", "0 ", "0 "}, "...RRRRRR",
                {"100 ", "100 ", "0 ", "0 ", "-.4% ", "0 ", "-.4% "}},
        DayCase{"MarginHalfRoundsAwayFromZero", {Item("無現**", {{7, 400}})}, {Item("無現**", {{7, 399}})}, kNone, 7,
                {"400 ", "399 ", "", "1 ", ".3% ", "1 ", ".3% ", "1 ", "1 "}, ".........",
                {"400 ", "399 ", "0 ", "1 ", ".3% ", "1 ", ".3% "}},
        // 18,597 / 150,583 is 12.34999967 %; in single precision it is a tie.
        DayCase{"MarginNearATieShowsTheExactQuotient", {Item("無現**", {{8, 150583}})},
                {Item("無現**", {{8, 131986}})}, kNone, 8,
                {"150,583 ", "131,986 ", "", "18,597 ", "12.3% ", "18,597 ", "12.3% ", "18,597 ", "18,597 "},
                ".........", {"150,583 ", "131,986 ", "0 ", "18,597 ", "12.3% ", "18,597 ", "12.3% "}},
        DayCase{"ShortMonthShowsItsLastDaysAsRecorded", {Item("無現**", {{31, 700}})}, kNone, kNone, 31,
                {"700 ", "", "", "700 ", "100.% ", "700 ", "100.% ", "700 ", "700 "}, ".........",
                {"700 ", "0 ", "0 ", "700 ", "100.% ", "700 ", "100.% "}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only day 1 has an amount, yet every later day up to kDays keeps the running gross sum of 1,000.
// None of those days has rates, because none of them has sales.
TEST(DailyProfitTest, DaysWithoutAmountsStillCarryTheRunningSums) {
  const DailyProfitFigures f = ComputeDailyProfit({{{Item("無現**", {{1, 1000}})}, kNone, kNone}}, kFactor);
  for (int d = 2; d <= kDays; ++d) {
    EXPECT_EQ(f.day[d].grossCum, Currency::fromInt(1000)) << d;
    EXPECT_FALSE(f.day[d].hasRates) << d;
  }
}

// The raw amount sits just below the 64-bit limit, and the tax factor pushes it past that limit.
// The computation must throw CurrencyOverflow.
TEST(DailyProfitTest, AmountsBeyondTheRangeAreRefused) {
  MonthRow huge = Item("外現**", {});
  huge.amount[1] = Currency::fromRaw(INT64_MAX - 1);
  EXPECT_THROW(ComputeDailyProfit({{{huge}, kNone, kNone}}, kFactor), CurrencyOverflow);
}

// Reading the month's three files for a click of a month button.
class ShowDailyProfitTest : public ::testing::Test {
 protected:
  // The table and selMonth start with values that a click either overwrites or keeps. Row 7's name
  // lies beyond every row the files hold, so it shows what stays untouched.
  void SetUp() override {
    table.ItemName[7] = "kept";
    table.RowCount = 9;
    table.FileKind = "URI";
    table.FileMonth = "-3";
  }
  DailyProfitTable show(int month) { return ShowDailyProfit(table, selMonth, dir, month, kFactor); }

  fixtures::TempAppDir app;
  std::string dir = app.yearDir("2003");
  MonthTable table;
  std::string selMonth = "-3";
};

// Day 1 net is 1,050 − 400 − 100 = 550, and the month's net total is 1,050 − 400 − 150 = 500. The
// expenses file is the one left in the table: kind "kei" with two rows. Row 7 keeps its name.
TEST_F(ShowDailyProfitTest, ReadsTheThreeFilesAndLeavesTheExpensesInTheTable) {
  fixtures::WriteMonthFile(dir, "M-5URI.DAT", {{"山田商店", "外現**", {{1, "1000"}}}});
  fixtures::WriteMonthFile(dir, "M-5shi.DAT", {{"問屋", "無掛月末", {{1, "400"}}}});
  fixtures::WriteMonthFile(dir, "M-5kei.DAT", {{"電気代", "無現**", {{1, "100"}}}, {"家賃", "無現**", {{2, "50"}}}});
  const DailyProfitTable t = show(5);
  EXPECT_EQ(t.cells[1][static_cast<int>(DailyColumn::Sales)].text, "1,050 ");
  EXPECT_EQ(t.cells[1][static_cast<int>(DailyColumn::Net)].text, "550 ");
  EXPECT_EQ(t.totals[5], "500 ");
  EXPECT_EQ(selMonth, "-5");
  EXPECT_EQ(table.FileMonth, "-5");
  EXPECT_EQ(table.FileKind, "kei");
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.ItemName[2], "家賃");
  EXPECT_EQ(table.ItemName[7], "kept");
}

// Only the purchases file exists, so the sales and expense cells stay blank and the month margin
// is ".% ". RowCount ends at 0 because the expenses file is missing.
TEST_F(ShowDailyProfitTest, AMissingFileHoldsNoItems) {
  fixtures::WriteMonthFile(dir, "M-12shi.DAT", {{"問屋", "無掛月末", {{1, "400"}}}});
  const DailyProfitTable t = show(12);
  EXPECT_EQ(t.cells[1][static_cast<int>(DailyColumn::Sales)].text, "");
  EXPECT_EQ(t.cells[1][static_cast<int>(DailyColumn::Purchases)].text, "400 ");
  EXPECT_EQ(t.cells[1][static_cast<int>(DailyColumn::Expenses)].text, "");
  EXPECT_EQ(t.totals[4], ".% ");
  EXPECT_EQ(table.RowCount, 0);
  EXPECT_EQ(selMonth, "-12");
}

// The purchases file is cut in half, so it ends early. The thrown text must be the damaged-file
// message naming M-5shi.DAT, and afterwards the table and selMonth keep every value set in SetUp.
TEST_F(ShowDailyProfitTest, ADamagedFileIsNamedAndChangesNothing) {
  fixtures::WriteMonthFile(dir, "M-5uri.DAT", {{"山田商店", "外現**", {{1, "1000"}}}});
  std::string cut = fixtures::MonthFileBytes({{"問屋", "無掛月末", {}}});
  cut.resize(cut.size() / 2);
  std::ofstream(std::filesystem::path(dir) / "M-5shi.DAT", std::ios::binary) << cut;
  try {
    show(5);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), DamagedFileMessage(DataFileName(5, "shi", "M-5shi.DAT"), 15, Damage::EndsEarly));
  }
  EXPECT_EQ(selMonth, "-3");
  EXPECT_EQ(table.FileMonth, "-3");
  EXPECT_EQ(table.FileKind, "URI");
  EXPECT_EQ(table.RowCount, 9);
}

// A sum beyond the range names the kind's file while its amounts are added,
// the month's profits after that.
TEST_F(ShowDailyProfitTest, SumsBeyondTheRangeNameTheirFigures) {
  // Each amount fits on its own. In month 5, the two sales amounts added together do not fit. In
  // month 6, each file sums on its own, but sales minus the negative purchases does not fit, so
  // that message names the month's daily profit rather than a file.
  const char* const huge = "900000000000000";
  fixtures::WriteMonthFile(dir, "M-5uri.DAT", {{"A", "無現**", {{1, huge}}}, {"B", "無現**", {{1, huge}}}});
  fixtures::WriteMonthFile(dir, "M-6uri.DAT", {{"A", "無現**", {{1, huge}}}});
  fixtures::WriteMonthFile(dir, "M-6shi.DAT", {{"B", "無現**", {{1, "-900000000000000"}}}});
  const std::vector<std::pair<int, std::string>> cases = {
      {5, SumOutOfRange(DataFileName(5, "uri", "M-5uri.DAT"))}, {6, SumOutOfRange("6月の日計損益")}};
  for (const auto& [month, message] : cases) {
    try {
      show(month);
      ADD_FAILURE() << "no error for month " << month;
    } catch (const FileError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
  // Neither failing click changes the chosen month.
  EXPECT_EQ(selMonth, "-3");
}

// The day's sales at each item's rate of the month: in March the reduced
// takeaway of 1,000 adds 1,080, in April 1,010; tax-inclusive amounts count
// as recorded.
TEST(ReducedRateDailyProfit, EachItemAtItsRateOfTheMonth) {
  // The same table and selMonth carry over from March to April. Only the day-5 sales depend on the
  // month's rate, since the reduced takeaway item counts 1,080 in March and 1,010 in April. The
  // day-10 purchases and day-15 expenses must be equal in both months.
  const fixtures::TempAppDir app;
  const std::string dir = fixtures::ReducedCafeYear(app);
  MonthTable table;
  std::string selMonth;
  for (const auto& [month, sales] : {std::pair{3, "3,260 "}, std::pair{4, "3,190 "}}) {
    const DailyProfitTable t = ShowDailyProfit(table, selMonth, dir, month, fixtures::ReducedCafeRates());
    EXPECT_EQ(t.cells[5][static_cast<int>(DailyColumn::Sales)].text, sales) << month;
    EXPECT_EQ(t.cells[10][static_cast<int>(DailyColumn::Purchases)].text, "1,080 ") << month;
    EXPECT_EQ(t.cells[15][static_cast<int>(DailyColumn::Expenses)].text, "1,100 ") << month;
  }
}

}  // namespace
}  // namespace tarvelo
