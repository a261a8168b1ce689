// The yearly trend: slot values of an item and of a kind, the key figures and
// the bars of the graph.
#include "analysis/trend_figures.h"

#include <gtest/gtest.h>

#include <map>

#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

const Currency kFactor = Currency::fromDouble(1.05);

// Values by (month, day).
TrendValues Values(const std::map<std::pair<int, int>, double>& days) {
  // Every slot starts at zero, and each (month, day) pair is placed through TrendSlot.
  TrendValues v{};
  for (const auto& [md, amount] : days) v[TrendSlot(md.first, md.second)] = Currency::fromDouble(amount);
  return v;
}

// A slot is (month − 1) × 31 + day, counted from 1. This makes every month 31 days long and the
// last slot 12 × 31.
TEST(TrendSlotTest, TwelveMonthsOfThirtyOneDays) {
  EXPECT_EQ(TrendSlot(1, 1), 1);
  EXPECT_EQ(TrendSlot(2, 1), 32);
  EXPECT_EQ(TrendSlot(2, 31), 62);
  EXPECT_EQ(TrendSlot(12, 31), kTrendSlots);
}

struct KeyCase {
  const char* name;
  std::map<std::pair<int, int>, double> days;
  double total;
  KeyFigureTexts texts;  // working days, total, highest, lowest, average
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyFiguresTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFiguresTest, Texts) {
  const KeyCase& c = GetParam();
  const Currency total = Currency::fromDouble(c.total);
  // The key figures come from the slot values together with a separately given total, and that
  // total is the one the average divides.
  const KeyFigureTexts t = KeyFigureTextsOf(FindKeyFigures(Values(c.days), total), total);
  EXPECT_EQ(t.workingDays, c.texts.workingDays);
  EXPECT_EQ(t.total, c.texts.total);
  EXPECT_EQ(t.highest, c.texts.highest);
  EXPECT_EQ(t.lowest, c.texts.lowest);
  EXPECT_EQ(t.average, c.texts.average);
}

// AverageOverWorkingDays gives 10,000 / 3 = 3,333. OnlyNegativeAmounts shows a highest of "0 ". In
// LowestIsTheSmallestNonZero, 0.4 counts as a working day and as the lowest value, and 940.4 / 3
// shows as 313.
INSTANTIATE_TEST_SUITE_P(
    Items, KeyFiguresTest,
    ::testing::Values(
        KeyCase{"NoAmountInTheYear", {}, 0, {"0 ", "0 ", "0 ", "0 ", "0 "}},
        KeyCase{"AverageOverWorkingDaysOnly", {{{1, 5}, 2000}, {{6, 30}, 5000}, {{12, 31}, 3000}}, 10000,
                {"3 ", "10,000 ", "5,000 ", "2,000 ", "3,333 "}},
        KeyCase{"AverageDividesTheTaxAdjustedTotal", {{{3, 1}, 1050}, {{3, 2}, 1050}}, 2100,
                {"2 ", "2,100 ", "1,050 ", "1,050 ", "1,050 "}},
        KeyCase{"OnlyNegativeAmounts", {{{4, 1}, -300}, {{4, 2}, -1200}}, -1500,
                {"2 ", "-1,500 ", "0 ", "-1,200 ", "-750 "}},
        KeyCase{"LowestIsTheSmallestNonZeroValue", {{{5, 1}, 900}, {{5, 2}, 40}, {{5, 3}, 0.4}}, 940.4,
                {"3 ", "940 ", "900 ", "0 ", "313 "}},
        KeyCase{"ThirtyFirstOfFebruaryIsAWorkingDay", {{{2, 31}, 700}}, 700, {"1 ", "700 ", "700 ", "700 ", "700 "}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the three filled slots get bars. The figures fit x = 40 + 30 × (slot − 1) and a height of
// 5,000 × value / highest, with every bar standing on one baseline. For example, 2,000 has its top
// at 160, 500 is 1,250 high, and 1,000 has its top at 2,660.
TEST(TrendBarsTest, HighestValueReachesTheTopAndOthersScale) {
  const TrendValues v = Values({{{1, 1}, 2000}, {{1, 2}, 500}, {{2, 31}, 1000}});
  const std::vector<TrendBar> bars = TrendBars(v, FindKeyFigures(v, {}).highest);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].slot, 1);
  EXPECT_DOUBLE_EQ(bars[0].x, 40);
  EXPECT_DOUBLE_EQ(bars[0].top, 160);
  EXPECT_DOUBLE_EQ(bars[1].height, 1250);
  EXPECT_DOUBLE_EQ(bars[1].x, 70);
  EXPECT_EQ(bars[2].slot, 62);
  EXPECT_DOUBLE_EQ(bars[2].x, 1870);
  EXPECT_DOUBLE_EQ(bars[2].top, 2660);
  for (const TrendBar& b : bars) EXPECT_FALSE(b.negative);
}

// −3,000 against a highest of 1,000 gives three times the full height, 15,000. Its top is clipped
// to 0, and the bar is marked negative.
TEST(TrendBarsTest, NegativeValueTallerThanTheHighestIsRedAndClippedAtTheTop) {
  const TrendValues v = Values({{{3, 1}, 1000}, {{3, 2}, -3000}});
  const std::vector<TrendBar> bars = TrendBars(v, FindKeyFigures(v, {}).highest);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_TRUE(bars[1].negative);
  EXPECT_DOUBLE_EQ(bars[1].height, 15000);
  EXPECT_DOUBLE_EQ(bars[1].top, 0);
}

// With no positive value the highest is zero, so every bar has height 0 and its top on the
// baseline.
TEST(TrendBarsTest, WithoutPositiveValuesEveryBarHasNoHeight) {
  const TrendValues v = Values({{{4, 1}, -300}, {{4, 2}, -1200}});
  const std::vector<TrendBar> bars = TrendBars(v, FindKeyFigures(v, {}).highest);
  ASSERT_EQ(bars.size(), 2u);
  for (const TrendBar& b : bars) {
    EXPECT_TRUE(b.negative);
    EXPECT_DOUBLE_EQ(b.height, 0);
    EXPECT_DOUBLE_EQ(b.top, kTrendBaseline);
  }
}

// Item and kind values from a year ledger loaded from files.
class TrendOfLedgerTest : public ::testing::Test {
 protected:
  // Two sales items, one tax-exclusive and one tax-inclusive, plus a month-0 entry, are loaded
  // through NenLoad at the 1.05 factor. The item tests read the table's attributes that this load
  // fills.
  void SetUp() override {
    fixtures::WriteKind(dir, "uri",
                        {{"山田商店", "外現**", {{5, "1000"}}}, {"①番館～カフェ", "内現**", {{5, "1000"}, {31, "10"}}}},
                        {{0, {{"山田商店", "外現**", {{5, "999"}}}, {"①番館～カフェ", "内現**", {}}}}});
    table.FileKind = "uri";
    std::int16_t missing = 0;
    NenLoad(year, table, dir, kFactor, missing);
  }
  fixtures::TempAppDir app;
  std::string dir = app.yearDir("2003");
  YearLedger year;
  MonthTable table;
};

// 1,000 tax-exclusive becomes 1,050 on day 5 of every month, and that is also the highest value.
TEST_F(TrendOfLedgerTest, TaxExclusiveItemDrawsItsAmountsWithTax) {
  const TrendValues v = ItemTrend(year, 1, table.ItemAttr[1], kFactor);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(v[TrendSlot(m, 5)], Currency::fromInt(1050)) << m;
  EXPECT_EQ(FindKeyFigures(v, year.YearItemTotal[1]).highest, Currency::fromInt(1050));
}

TEST_F(TrendOfLedgerTest, TaxInclusiveItemDrawsItsAmountsAsRecorded) {
  const TrendValues v = ItemTrend(year, 2, table.ItemAttr[2], kFactor);
  EXPECT_EQ(v[TrendSlot(7, 5)], Currency::fromInt(1000));
  EXPECT_EQ(v[TrendSlot(7, 31)], Currency::fromInt(10));
}

// There are 24 working days, day 5 and day 31 of each month, so the average is 24,720 / 24 =
// 1,030. The highest stays at the untaxed 2,000.
TEST_F(TrendOfLedgerTest, KindDrawsRecordedAmountsWhileItsTotalCarriesTheTax) {
  const TrendValues v = KindTrend(year);
  EXPECT_EQ(v[TrendSlot(1, 5)], Currency::fromInt(2000));  // the previous December takes no part
  EXPECT_EQ(v[TrendSlot(12, 31)], Currency::fromInt(10));
  const KeyFigureTexts t = KeyFigureTextsOf(FindKeyFigures(v, year.YearTotal), year.YearTotal);
  EXPECT_EQ(t.total, "24,720 ");    // 12 x (1050 + 1010)
  EXPECT_EQ(t.highest, "2,000 ");
  EXPECT_EQ(t.workingDays, "24 ");
  EXPECT_EQ(t.average, "1,030 ");
}

// A reduced item's bars and total at its rate of each month.
TEST(ReducedRateTrend, BarsAndTotalAtEachMonthsRate) {
  // ItemMonthFactors gives the takeaway item a factor per month. Item 2's year total is therefore
  // three months at 1,080 plus nine months at 1,010.
  const fixtures::TempAppDir app;
  const std::string dir = fixtures::ReducedCafeYear(app);
  YearLedger year;
  MonthTable table;
  table.FileKind = "uri";
  std::int16_t missing = 0;
  const TaxRates rates = fixtures::ReducedCafeRates();
  NenLoad(year, table, dir, rates, missing);
  const TrendValues v = ItemTrend(year, 2, table.ItemAttr[2], ItemMonthFactors(rates, "uri", "持ち帰り"));
  EXPECT_EQ(v[TrendSlot(3, 5)], Currency::fromInt(1080));
  EXPECT_EQ(v[TrendSlot(4, 5)], Currency::fromInt(1010));
  EXPECT_EQ(year.YearItemTotal[2], Currency::fromInt(3 * 1080 + 9 * 1010));
  EXPECT_EQ(year.YearTotal, Currency::fromInt(12 * 1100 + 3 * 1080 + 9 * 1010 + 12 * 1080));
}

}  // namespace
}  // namespace tarvelo
