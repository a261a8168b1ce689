// The year's totals of all credit items: only rows whose settlement type is
// credit count, each tax-adjusted per month, the previous December included;
// purchases and expenses together make the payables.
#include "credit/credit_totals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "core/messages.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

using fixtures::Row;

// The 5 % factor applied to tax-exclusive credit rows.
const Currency kFactor = Currency::fromDouble(1.05);
Currency Yen(double v) { return Currency::fromDouble(v); }

// A kind's files: rows per month index; months not given hold `rows`.
struct KindFiles {
  std::vector<Row> rows{};
  std::map<int, std::vector<Row>> perMonth{};
};

struct TotalsCase {
  const char* name;
  std::map<std::string, KindFiles> kinds;  // kind code -> files; a kind not given has no files
  // Expected sums for the receivable side (sales) and the payable side (purchases with expenses).
  double salesAmount, salesReceived, payAmount, payPaid;
};
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

// Each case gets a fresh temporary year folder and its own shared month table.
class CreditTotalsTest : public ::testing::TestWithParam<TotalsCase> {
 protected:
  void SetUp() override { dataDir_ = app_.yearDir("2003"); }
  fixtures::TempAppDir app_;
  std::string dataDir_;
  MonthTable shared_;
};

TEST_P(CreditTotalsTest, AddsTheCreditRowsOfAllThirtyNineFiles) {
  const TotalsCase& c = GetParam();
  // Kinds missing from the case get no files at all.
  for (const auto& [kind, files] : c.kinds) fixtures::WriteKind(dataDir_, kind, files.rows, files.perMonth);

  const CreditTotals totals = LoadCreditTotals(shared_, dataDir_, kFactor);
  // problems.front() is only evaluated when the assertion fails, so an empty list is never read.
  ASSERT_TRUE(totals.problems.empty()) << totals.problems.front();
  // Both sides must be present when nothing is damaged.
  ASSERT_TRUE(totals.receivable && totals.payable);
  EXPECT_EQ(totals.receivable->amount, Yen(c.salesAmount));
  EXPECT_EQ(totals.receivable->settled, Yen(c.salesReceived));
  // open() must equal amount minus settled on each side.
  EXPECT_EQ(totals.receivable->open(), Yen(c.salesAmount - c.salesReceived));
  EXPECT_EQ(totals.payable->amount, Yen(c.payAmount));
  EXPECT_EQ(totals.payable->settled, Yen(c.payPaid));
  EXPECT_EQ(totals.payable->open(), Yen(c.payAmount - c.payPaid));
}

// A credit row with nothing booked; kCashSale is a cash row whose amounts must count nowhere.
const Row kEmptyCredit{"掛先", "無掛月末", {}, {}};
const Row kCashSale{"店頭売上", "内現**", {{1, "5000"}}, {{1, "5000"}}};

// Two tax-exclusive rows of 999 give 1048 + 1048 = 2096, whereas flooring the summed 1998 × 1.05 =
// 2097.9 would give 2097. Payables add purchases of 20000 to the expense of 1000 × 1.05 = 1050,
// with 15000 + 1050 = 16050 paid. An expense row in all thirteen files gives 13 × 100 = 1300.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreditTotalsTest,
    ::testing::Values(
        TotalsCase{"NoFilesAtAllGiveZeros", {}, 0, 0, 0, 0},
        TotalsCase{"CashItemsCountNowhere",
                   {{"uri", {{kCashSale}}}, {"shi", {{{"仕入現金", "外現**", {{2, "1000"}}, {{2, "1050"}}}}}},
                    {"kei", {{{"交通費", "無現**", {{3, "300"}}, {{3, "300"}}}}}}},
                   0, 0, 0, 0},
        TotalsCase{"PreviousDecemberCountsInTheTotals",
                   {{"uri",
                     {{kEmptyCredit},
                      {{0, {{"掛先", "無掛月末", {{31, "10000"}}, {}}}},
                       {1, {{"掛先", "無掛月末", {}, {{25, "10000"}}}}}}}}},
                   10000, 10000, 0, 0},
        TotalsCase{"TaxIsFlooredPerItemAndMonthBeforeSumming",
                   {{"uri",
                     {{kEmptyCredit},
                      {{5, {{"Ａ", "外掛20日", {{1, "999"}}, {}}, {"Ｂ", "外掛月末", {{9, "999"}}, {{9, "5"}}}}}}}}},
                   2096, 5, 0, 0},
        TotalsCase{"CreditExpensesCountInThePayablesWithPurchases",
                   {{"shi", {{kEmptyCredit}, {{3, {{"問屋", "無掛月末", {{1, "20000"}}, {{30, "15000"}}}}}}}},
                    {"kei",
                     {{kEmptyCredit, kCashSale},
                      {{12, {{"電気代", "外掛25日", {{1, "1000"}}, {{25, "1050"}}}, kCashSale}}}}}},
                   0, 0, 21050, 16050},
        TotalsCase{"AKindWithoutFilesIsZeroWhileTheOthersCount",
                   {{"kei", {{{"外注費", "無掛月末", {{1, "100"}}, {}}}}}},
                   0, 0, 1300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CreditTotalsDamagedTest, ADamagedFileEmptiesOnlyItsSideAndIsNamed) {
  fixtures::TempAppDir app;
  const std::string dataDir = app.yearDir("2003");
  // Only the sales row has amounts; purchases and expenses hold empty credit rows.
  fixtures::WriteKind(dataDir, "uri", {{"掛先", "無掛月末", {{1, "100"}}, {}}});
  fixtures::WriteKind(dataDir, "shi", {kEmptyCredit});
  fixtures::WriteKind(dataDir, "kei", {kEmptyCredit});
  {
    std::ofstream bad(std::filesystem::path(dataDir) / "M-9kei.DAT", std::ios::binary);
    bad << "\"\x82\",\"x\"\r\n";  // a lead byte without its second byte: not CP932
  }
  MonthTable shared;
  const CreditTotals totals = LoadCreditTotals(shared, dataDir, kFactor);
  ASSERT_TRUE(totals.receivable);
  // The sales side is still read: 100 in each of the thirteen files gives 1300.
  EXPECT_EQ(totals.receivable->amount, Yen(1300));
  // The damaged expense file leaves the payable side empty, and only that file is named.
  EXPECT_FALSE(totals.payable);
  ASSERT_EQ(totals.problems.size(), 1u);
  EXPECT_NE(totals.problems[0].find("M-9kei.DAT"), std::string::npos) << totals.problems[0];
}

// Sums beyond the range: the file whose own credit sums leave it is named;
// a range left only by adding months or kinds names the side.
struct RangeCase {
  const char* name;
  std::map<std::string, KindFiles> kinds;
  // Which sides must still be present, and the single problem expected.
  bool receivableShown, payableShown;
  std::string problem;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class CreditTotalsRangeTest : public ::testing::TestWithParam<RangeCase> {
 protected:
  void SetUp() override { dataDir_ = app_.yearDir("2003"); }
  fixtures::TempAppDir app_;
  std::string dataDir_;
  MonthTable shared_;
};

// Within the range on its own, below its top of 922337203685477.5807, but two of them added
// together exceed it.
const char* const kHuge = "900000000000000";
const Row kHugeCredit{"掛先", "無掛月末", {{1, kHuge}}, {}};

TEST_P(CreditTotalsRangeTest, NamesWhatLeftTheRange) {
  const RangeCase& c = GetParam();
  for (const auto& [kind, files] : c.kinds) fixtures::WriteKind(dataDir_, kind, files.rows, files.perMonth);

  const CreditTotals totals = LoadCreditTotals(shared_, dataDir_, kFactor);
  EXPECT_EQ(totals.receivable.has_value(), c.receivableShown);
  EXPECT_EQ(totals.payable.has_value(), c.payableShown);
  // Exactly one problem is reported in each case.
  EXPECT_EQ(totals.problems, std::vector<std::string>{c.problem});
}

// Two settled amounts in the month-3 file overflow within that file, so the file is named. Huge
// sales in two month files, or purchases and expenses in one file each, only overflow once they
// are added, so the side is named and only that side is left out.
INSTANTIATE_TEST_SUITE_P(
    Sums, CreditTotalsRangeTest,
    ::testing::Values(
        RangeCase{"SettledAmountsOfOneFile",
                  {{"uri", {{kEmptyCredit}, {{3, {{"掛先", "無掛月末", {}, {{1, kHuge}, {2, kHuge}}}}}}}}},
                  false, true, SumOutOfRange("3月の売上のデータファイル「M-3uri.DAT」")},
        RangeCase{"SalesOfTwoMonths", {{"uri", {{kEmptyCredit}, {{1, {kHugeCredit}}, {2, {kHugeCredit}}}}}},
                  false, true, SumOutOfRange("売掛")},
        RangeCase{"PurchasesAndExpensesTogether",
                  {{"shi", {{kEmptyCredit}, {{1, {kHugeCredit}}}}}, {"kei", {{kEmptyCredit}, {{1, {kHugeCredit}}}}}},
                  true, false, SumOutOfRange("買掛")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
