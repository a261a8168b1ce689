// Month totals of an item by its tax mode, and its share of the month.
#include "entry/item_figures.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

const Currency kFactor = Currency::fromDouble(1.05);

struct TotalsCase {
  const char* name;
  const char* attr;
  double sum;
  double withoutTax;
  double withTax;
};
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class ItemTotalsTest : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(ItemTotalsTest, ByTaxMode) {
  const TotalsCase& c = GetParam();
  const ItemTotals totals = ItemTotalsByTaxMode(Currency::fromDouble(c.sum), c.attr, kFactor);
  EXPECT_EQ(totals.withoutTax, Currency::fromDouble(c.withoutTax));
  EXPECT_EQ(totals.withTax, Currency::fromDouble(c.withTax));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ItemTotalsTest,
    ::testing::Values(TotalsCase{"ExclusiveAddsTax", "外現**", 2000, 2000, 2100},
                      TotalsCase{"ExclusiveRoundsDown", "外掛20日", 1001, 1001, 1051},
                      TotalsCase{"ExclusiveNegativeRoundsDown", "外現**", -1001, -1001, -1052},
                      TotalsCase{"InclusiveRemovesTax", "内現**", 1050, 1000, 1050},
                      TotalsCase{"InclusiveRoundsDown", "内掛月末", 1000, 952, 1000},
                      TotalsCase{"TaxFree", "無現**", 1000, 1000, 1000},
                      TotalsCase{"UnknownMode", "x", 1000, 1000, 1000},
                      TotalsCase{"EmptyAttribute", "", 1000, 1000, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// At 10 and 8 percent many tax-inclusive sums divide to a double just below
// a whole number (1100 / 1.1 is 999.9999999999999): the net must not lose a yen.
struct InclusiveRateCase {
  const char* name;
  double factor;
  double sum;
  double withoutTax;
};
void PrintTo(const InclusiveRateCase& c, std::ostream* os) { *os << c.name; }

class InclusiveRateTest : public ::testing::TestWithParam<InclusiveRateCase> {};

TEST_P(InclusiveRateTest, NetIsExact) {
  const InclusiveRateCase& c = GetParam();
  const ItemTotals totals = ItemTotalsByTaxMode(Currency::fromDouble(c.sum), "内掛月末", Currency::fromDouble(c.factor));
  EXPECT_EQ(totals.withoutTax, Currency::fromDouble(c.withoutTax));
  EXPECT_EQ(totals.withTax, Currency::fromDouble(c.sum));
}

INSTANTIATE_TEST_SUITE_P(
    Rates, InclusiveRateTest,
    ::testing::Values(InclusiveRateCase{"TenPercent1100", 1.1, 1100, 1000},
                      InclusiveRateCase{"TenPercent2200", 1.1, 2200, 2000},
                      InclusiveRateCase{"TenPercent3300", 1.1, 3300, 3000},
                      InclusiveRateCase{"TenPercent7700", 1.1, 7700, 7000},
                      InclusiveRateCase{"TenPercentRoundsDown", 1.1, 1000, 909},
                      InclusiveRateCase{"EightPercent540", 1.08, 540, 500},
                      InclusiveRateCase{"EightPercent1080", 1.08, 1080, 1000},
                      InclusiveRateCase{"EightPercentRoundsDown", 1.08, 1000, 925},
                      InclusiveRateCase{"FivePercent1050", 1.05, 1050, 1000},
                      InclusiveRateCase{"FivePercentRoundsDown", 1.05, 1000, 952}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShareCase {
  const char* name;
  double rowTotal;
  double monthTotal;
  double base;
  double bar;
  double ratio;
  float barTwips;
};
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class ShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareTest, FigureAndBar) {
  const ShareCase& c = GetParam();
  const Share s = ShareOfMonth(Currency::fromDouble(c.rowTotal), Currency::fromDouble(c.monthTotal));
  EXPECT_EQ(s.base, Currency::fromDouble(c.base));
  EXPECT_EQ(s.bar, Currency::fromDouble(c.bar));
  EXPECT_DOUBLE_EQ(s.ratio, c.ratio);
  EXPECT_FLOAT_EQ(s.barTwips, c.barTwips);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareTest,
    ::testing::Values(ShareCase{"Quarter", 1000, 4000, 4000, 1000, 0.25, 1160.0f},
                      ShareCase{"MonthTotalZeroDividesByOne", 0, 0, 1, 1, 0.0, 4640.0f},
                      ShareCase{"NegativeSumShowsNegativeShareAndTinyBar", -500, 2000, 2000, 1, -0.25, 2.32f},
                      // A tax-exclusive item alone in its month: the total carries the tax.
                      ShareCase{"ExclusiveItemAlone", 1000, 1050, 1050, 1000, 1000.0 / 1050.0,
                                static_cast<float>(1000.0 / 1050.0) * 4640.0f},
                      ShareCase{"BarLimitedToTheTotal", 3000, 2000, 2000, 2000, 1.5, 4640.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
