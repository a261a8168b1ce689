// The receivable or payable table of one item: tax adjustment once per item
// and month, balances through negative months, the previous December in the
// running balance only, and the reading of the thirteen files.
#include "credit/credit_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <utility>

#include "core/error.h"
#include "credit/credit_totals.h"
#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

using fixtures::Row;

// A 5 % tax factor, used by every test in this file except the reduced-rate one.
const Currency kFactor = Currency::fromDouble(1.05);
// Shorthand that turns a yen figure into Currency.
Currency Yen(double v) { return Currency::fromDouble(v); }

// --- one month file's sums for one row ---------------------------------------

struct MonthSumsCase {
  const char* name;
  const char* attr;
  std::map<int, double> amounts;   // day -> amount
  std::map<int, double> received;  // day -> received
  double expectedAmount;
  double expectedReceived;
};
void PrintTo(const MonthSumsCase& c, std::ostream* os) { *os << c.name; }

class ItemSumsOfMonthTest : public ::testing::TestWithParam<MonthSumsCase> {};

TEST_P(ItemSumsOfMonthTest, SumsTheRowAndAdjustsTaxOnce) {
  const MonthSumsCase& c = GetParam();
  MonthTable t;
  // Rows count from 1, so with RowCount 2, row 2 is the last loaded row.
  t.RowCount = 2;
  t.ItemName[2] = "item";
  t.ItemAttr[2] = c.attr;
  for (auto [day, v] : c.amounts) t.DayAmount[2][day] = Yen(v);
  for (auto [day, v] : c.received) t.DaySettled[2][day] = Yen(v);

  // The day values of the row are summed, and the factor is applied once to the month's sum only
  // when the attribute is tax-exclusive.
  const ItemMonthSums sums = ItemSumsOfMonth(t, 2, kFactor);
  EXPECT_EQ(sums.amount, Yen(c.expectedAmount));
  EXPECT_EQ(sums.received, Yen(c.expectedReceived));
}

// Worked cases: 999 × 1.05 = 1048.95 floors to 1048. Three days of 10 sum to 30, and 30 × 1.05 =
// 31.5 floors to 31, where rounding each day would give 30. −1001 × 1.05 = −1051.05 floors to
// −1052. Tax-inclusive, tax-free and received sums stay as recorded.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemSumsOfMonthTest,
    ::testing::Values(
        MonthSumsCase{"TaxExclusive999At5PercentFloorsTo1048", "外掛20日", {{10, 999}}, {}, 1048, 0},
        MonthSumsCase{"TaxExclusiveRoundsTheMonthSumNotEachDay", "外掛月末", {{1, 10}, {2, 10}, {3, 10}}, {}, 31, 0},
        MonthSumsCase{"NegativeMonthFloorsDownward", "外掛月末", {{1, -1001}}, {}, -1052, 0},
        MonthSumsCase{"TaxInclusiveIsThePlainSum", "内掛25日", {{1, 999}}, {}, 999, 0},
        MonthSumsCase{"TaxFreeIsThePlainSum", "無掛5日", {{1, 999}, {31, 1}}, {}, 1000, 0},
        MonthSumsCase{"ReceivedIsNeverAdjusted", "外掛月末", {{5, 1000}}, {{5, 1000}, {20, 51.05}}, 1050, 1051.05},
        MonthSumsCase{"CashItemIsSummedLikeACreditItem", "外現**", {{5, 1000}}, {{5, 1050}}, 1050, 1050}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemSumsOfMonthTest, ARowBeyondTheLoadedRowsCountsAsZero) {
  // Loading a shorter file leaves the rows above RowCount as they were; they
  // belong to another file and must not be counted.
  MonthTable t;
  t.RowCount = 1;
  // Values left in row 2, as if from a longer file loaded before.
  t.ItemAttr[2] = "無掛月末";
  t.DayAmount[2][1] = Yen(5000);
  t.DaySettled[2][1] = Yen(100);
  const ItemMonthSums sums = ItemSumsOfMonth(t, 2, kFactor);
  EXPECT_EQ(sums.amount, Currency());
  EXPECT_EQ(sums.received, Currency());
}

// --- the table from thirteen months ------------------------------------------------

struct TableCase {
  const char* name;
  std::map<int, std::pair<double, double>> months;  // month index -> (amount, received)
  // Expected running balance for each of the 13 month indexes; index 0 is the previous December.
  std::array<double, kMonths> running;
  // Expected totals, which leave out month index 0.
  double amountTotal, receivedTotal, balanceTotal;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class MakeCreditTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(MakeCreditTableTest, BalancesRunningBalancesAndTotals) {
  const TableCase& c = GetParam();
  std::array<ItemMonthSums, kMonths> sums{};
  // Months not listed keep zero sums.
  for (auto [m, v] : c.months) sums[m] = {Yen(v.first), Yen(v.second)};

  const CreditTable t = MakeCreditTable(sums);
  for (int m = 0; m < kMonths; ++m) {
    // Every month's balance, the previous December's included, is amount minus received.
    EXPECT_EQ(t.month[m].balance, sums[m].amount - sums[m].received) << "month " << m;
    EXPECT_EQ(t.month[m].running, Yen(c.running[m])) << "month " << m;
  }
  EXPECT_EQ(t.amountTotal, Yen(c.amountTotal));
  EXPECT_EQ(t.receivedTotal, Yen(c.receivedTotal));
  EXPECT_EQ(t.balanceTotal, Yen(c.balanceTotal));
  // The running total is the last month's running balance.
  EXPECT_EQ(t.runningTotal(), Yen(c.running[12]));
}

// For negative months: 3000 − 1000 = 2000, then +10000 gives 12000, then −15000 gives −3000, month
// 3 nets 0, and −200 in month 12 ends the run at −3200. The totals skip month 0: 10000 + 500 − 200
// = 10300 booked, 15500 received and −5200 open. A fraction of a received amount is carried
// through: 1050 − 1051.05 = −1.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeCreditTableTest,
    ::testing::Values(
        TableCase{"PreviousDecemberOnlyInTheRunningBalance",
                  {{0, {50000, 0}}},
                  {50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000},
                  0, 0, 0},
        TableCase{"RunningBalanceThroughNegativeMonths",
                  {{0, {3000, 1000}}, {1, {10000, 0}}, {2, {0, 15000}}, {3, {500, 500}}, {12, {-200, 0}}},
                  {2000, 12000, -3000, -3000, -3000, -3000, -3000, -3000, -3000, -3000, -3000, -3000, -3200},
                  10300, 15500, -5200},
        TableCase{"SettledInTheYearWhatThePreviousDecemberBooked",
                  {{0, {10000, 0}}, {1, {0, 10000}}},
                  {10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                  0, 10000, -10000},
        TableCase{"FractionsOfReceivedAmountsAreKept",
                  {{4, {1050, 1051.05}}},
                  {0, 0, 0, 0, -1.05, -1.05, -1.05, -1.05, -1.05, -1.05, -1.05, -1.05, -1.05},
                  1050, 1051.05, -1.05}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithOpeningBalanceTest, RunningBalancesStartFromTheEnteredBalance) {
  // Opening balance 30,000; January +10,000, February -5,000, nothing after.
  std::array<ItemMonthSums, kMonths> sums{};
  sums[0] = {Yen(12000), Yen(0)};
  sums[1] = {Yen(10000), Yen(0)};
  sums[2] = {Yen(1000), Yen(6000)};
  // Month 0 keeps its amount of 12000 and its received amount becomes −18000, so 12000 − (−18000)
  // gives the entered 30000 as both its balance and the first running value.
  const CreditTable t = WithOpeningBalance(MakeCreditTable(sums), Yen(12000), Yen(30000));

  EXPECT_EQ(t.month[0].amount, Yen(12000));
  EXPECT_EQ(t.month[0].received, Yen(-18000));
  EXPECT_EQ(t.month[0].balance, Yen(30000));
  EXPECT_EQ(t.month[0].running, Yen(30000));
  EXPECT_EQ(t.month[1].running, Yen(40000));
  EXPECT_EQ(t.month[2].running, Yen(35000));
  EXPECT_EQ(t.month[12].running, Yen(35000));
  EXPECT_EQ(t.runningTotal(), Yen(35000));
  // The totals still leave out month 0: 10000 + 1000 booked, and 10000 − 5000 open.
  EXPECT_EQ(t.amountTotal, Yen(11000));
  EXPECT_EQ(t.balanceTotal, Yen(5000));
}

// --- reading the thirteen files --------------------------------------------------------

class LoadCreditTableTest : public ::testing::Test {
 protected:
  // Each test works in a fresh temporary year folder.
  void SetUp() override { dataDir_ = app_.yearDir("2003"); }
  // shared_ is the month table the loader reads each file into; tests inspect what it holds
  // afterwards.
  CreditTable load(const std::string& kind, int row) { return LoadCreditTable(shared_, dataDir_, kind, row, kFactor); }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MonthTable shared_;
};

TEST_F(LoadCreditTableTest, ReadsEachMonthOfTheRowAndLeavesTheDecemberFileInTheTable) {
  const Row other{"現金客", "内現**", {{1, "7777"}}, {{1, "7777"}}};
  const Row item{"青葉商事", "外掛20日", {}, {}};
  std::map<int, std::vector<Row>> months;
  months[0] = {other, {"青葉商事", "外掛20日", {{15, "12000"}}, {{31, "2000"}}}};
  months[3] = {other, {"青葉商事", "外掛20日", {{1, "999"}}, {{20, "500"}}}};
  months[12] = {other, {"青葉商事", "外掛20日", {{5, "100"}}, {}}, {"最後", "無掛月末", {}, {}}};
  fixtures::WriteKind(dataDir_, "URI", {other, item}, months);  // upper case: found all the same

  const CreditTable t = load("uri", 2);
  // Month 0: 12000 × 1.05 = 12600, while the received 2000 is not adjusted.
  EXPECT_EQ(t.month[0].amount, Yen(12600));
  EXPECT_EQ(t.month[0].received, Yen(2000));
  EXPECT_EQ(t.month[3].amount, Yen(1048));
  EXPECT_EQ(t.month[3].received, Yen(500));
  EXPECT_EQ(t.month[12].amount, Yen(105));
  // 1048 + 105 without month 0; the running total does include it: (12600 − 2000) + (1048 − 500) +
  // 105.
  EXPECT_EQ(t.amountTotal, Yen(1153));
  EXPECT_EQ(t.runningTotal(), Yen(10600 + 548 + 105));

  EXPECT_EQ(shared_.FileMonth, "-12");
  EXPECT_EQ(shared_.FileKind, "uri");
  // The month-12 file has a third row, so after the last read the shared table holds three rows
  // and that row's name.
  EXPECT_EQ(shared_.RowCount, 3);
  EXPECT_EQ(shared_.ItemName[3], "最後");
}

TEST_F(LoadCreditTableTest, AMissingMonthOrAShortFileCountsAsZero) {
  const Row a{"Ａ社", "無掛月末", {{1, "100"}}, {}};
  const Row b{"Ｂ社", "無掛月末", {{1, "1000"}}, {}};
  // Months not given hold both rows, while the April file holds only row 1.
  fixtures::WriteKind(dataDir_, "shi", {a, b}, {{4, {a}}});
  std::filesystem::remove(std::filesystem::path(dataDir_) / "M-7shi.DAT");

  const CreditTable t = load("shi", 2);
  EXPECT_EQ(t.month[4].amount, Currency());  // the April file has only row 1
  EXPECT_EQ(t.month[7].amount, Currency());  // no July file
  EXPECT_EQ(t.month[8].amount, Yen(1000));
  // Row 2's 1000 counts in months 1 to 12 except April and July, which makes 10 files.
  EXPECT_EQ(t.amountTotal, Yen(10 * 1000));
}

TEST_F(LoadCreditTableTest, ADamagedFileIsNamed) {
  fixtures::WriteKind(dataDir_, "kei", {{"家賃", "無掛月末", {}, {}}});
  {
    std::ofstream cut(std::filesystem::path(dataDir_) / "M-6kei.DAT", std::ios::binary);
    cut << fixtures::Sjis("\"家賃\",\"無掛月末\"\r\n100,0\r\n");  // ends inside the row
  }
  // The loader must throw a FileError whose message names the damaged file.
  try {
    load("kei", 1);
    FAIL() << "a damaged file was read";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("M-6kei.DAT"), std::string::npos) << e.what();
  }
}

// A reduced item's month amounts at each month's reduced rate: 8 % up to
// March (and in the previous December), 1 % from April; the totals of the
// credit items follow.
TEST(ReducedRateCredit, EachMonthAtTheItemsRateOfThatMonth) {
  const fixtures::TempAppDir app;
  const std::string dir = fixtures::ReducedCafeYear(app);
  MonthTable shared;
  // Rates from the fixture replace the single factor, so each month is adjusted at its own rate.
  const CreditTable table = LoadCreditTable(shared, dir, "uri", 2, fixtures::ReducedCafeRates());
  EXPECT_EQ(table.month[0].amount, Yen(1080));
  EXPECT_EQ(table.month[3].amount, Yen(1080));
  EXPECT_EQ(table.month[4].amount, Yen(1010));
  EXPECT_EQ(table.month[4].received, Yen(500));
  // Three months at 1080 (months 1 to 3) and nine at 1010; month 0 stays out of the table's total.
  EXPECT_EQ(table.amountTotal, Yen(3 * 1080 + 9 * 1010));

  const CreditTotals totals = LoadCreditTotals(shared, dir, fixtures::ReducedCafeRates());
  ASSERT_TRUE(totals.receivable && totals.payable);
  EXPECT_EQ(totals.receivable->amount, Yen(4 * 1080 + 9 * 1010));  // the previous December counts here
  EXPECT_EQ(totals.payable->amount, Yen(13 * 1080));               // tax-inclusive: as recorded
}

}  // namespace
}  // namespace tarvelo
