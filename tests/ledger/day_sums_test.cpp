// An item's row of days: its sum, and the two month totals its tax mode
// makes of the sum.
#include "ledger/day_sums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarvelo {
namespace {

// Day 0 holds 1,000,000 and must be skipped. Days 1 to 31 hold d, except day 31, which holds
// 31.25, so the sum is 496 + 0.25 = 496.25.
TEST(DaySum, AddsDaysOneToThirtyOneAndLeavesDayZeroOut) {
  DayColumn days{};
  days[0] = Currency::fromInt(1000000);
  for (int d = 1; d <= kDays; ++d) days[d] = Currency::fromInt(d);
  days[31] = Currency::fromDouble(31.25);
  EXPECT_EQ(DaySum(days), Currency::fromDouble(31 * 32 / 2 + 0.25));
}

TEST(DaySum, SumBeyondTheRangeIsRefused) {
  DayColumn days{};
  days[1] = Currency::fromRaw(INT64_MAX);
  days[2] = Currency::fromInt(1);
  // A sum past the raw 64-bit range throws CurrencyOverflow instead of wrapping to a negative
  // figure.
  EXPECT_THROW(DaySum(days), CurrencyOverflow);
}

// sum is what the day row adds up to; withoutTax and withTax are the two totals the attribute's
// mode makes of it.
struct TotalByTaxModeCase {
  const char* name;
  const char* attr;
  double factor;
  double sum;
  double withoutTax;
  double withTax;
};
void PrintTo(const TotalByTaxModeCase& c, std::ostream* os) { *os << c.name; }

class TotalByTaxModeTest : public ::testing::TestWithParam<TotalByTaxModeCase> {};

// Worked from the cases: 外 adds tax and rounds down, so 1001 × 1.05 = 1051.05 gives 1051 and
// -1051.05 gives -1052. 内 takes the tax out, so 1000 / 1.05 = 952.38… gives 952. 無, unknown and
// empty attributes return the sum as both totals. With 10000.5 the total without tax keeps its
// fraction, while 10500.525 with tax drops it.
TEST_P(TotalByTaxModeTest, TotalsWithoutAndWithTax) {
  const TotalByTaxModeCase& c = GetParam();
  const Currency sum = Currency::fromDouble(c.sum);
  const Currency factor = Currency::fromDouble(c.factor);
  // Both totals come from the same sum and factor; only the Total argument chooses which one is
  // returned.
  EXPECT_EQ(TotalByTaxMode(sum, c.attr, factor, Total::WithoutTax), Currency::fromDouble(c.withoutTax));
  EXPECT_EQ(TotalByTaxMode(sum, c.attr, factor, Total::WithTax), Currency::fromDouble(c.withTax));
}

// At 10 and 8 percent many tax-inclusive sums divide to a double just below
// a whole number (1100 / 1.1 is 999.9999999999999): the net must not lose a yen.
INSTANTIATE_TEST_SUITE_P(
    Modes, TotalByTaxModeTest,
    ::testing::Values(TotalByTaxModeCase{"ExclusiveAddsTax", "外現**", 1.05, 2000, 2000, 2100},
                      TotalByTaxModeCase{"ExclusiveAddsFivePercent", "外掛20日", 1.05, 10000, 10000, 10500},
                      TotalByTaxModeCase{"ExclusiveRoundsDown", "外掛20日", 1.05, 1001, 1001, 1051},
                      TotalByTaxModeCase{"ExclusiveNegativeRoundsDown", "外現**", 1.05, -1001, -1001, -1052},
                      TotalByTaxModeCase{"ExclusiveFractionKeptWithoutTax", "外掛月末", 1.05, 10000.5, 10000.5, 10500},
                      TotalByTaxModeCase{"ExclusiveFactorOne", "外現**", 1, 1000, 1000, 1000},
                      TotalByTaxModeCase{"InclusiveRemovesTax", "内現**", 1.05, 1050, 1000, 1050},
                      TotalByTaxModeCase{"InclusiveTakesTheTaxOut", "内掛月末", 1.05, 10500, 10000, 10500},
                      TotalByTaxModeCase{"InclusiveRoundsDown", "内掛月末", 1.05, 1000, 952, 1000},
                      TotalByTaxModeCase{"InclusiveKeepsTheSumWithTax", "内現**", 1.05, 1001, 953, 1001},
                      TotalByTaxModeCase{"TenPercent1100", "内掛月末", 1.1, 1100, 1000, 1100},
                      TotalByTaxModeCase{"TenPercent2200", "内掛月末", 1.1, 2200, 2000, 2200},
                      TotalByTaxModeCase{"TenPercent3300", "内掛月末", 1.1, 3300, 3000, 3300},
                      TotalByTaxModeCase{"TenPercent7700", "内掛月末", 1.1, 7700, 7000, 7700},
                      TotalByTaxModeCase{"TenPercentRoundsDown", "内掛月末", 1.1, 1000, 909, 1000},
                      TotalByTaxModeCase{"EightPercent540", "内掛月末", 1.08, 540, 500, 540},
                      TotalByTaxModeCase{"EightPercent1080", "内掛月末", 1.08, 1080, 1000, 1080},
                      TotalByTaxModeCase{"EightPercentRoundsDown", "内掛月末", 1.08, 1000, 925, 1000},
                      TotalByTaxModeCase{"TaxFree", "無現**", 1.05, 1000, 1000, 1000},
                      TotalByTaxModeCase{"TaxFreeCredit", "無掛25日", 1.05, 10000, 10000, 10000},
                      TotalByTaxModeCase{"UnknownMode", "x", 1.05, 1000, 1000, 1000},
                      TotalByTaxModeCase{"EmptyAttribute", "", 1.05, 10, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The month and year totals add totals with tax, which never divide: a
// factor of 0 (a rate of -100 in the user information file) still loads.
TEST(TaxModeLimits, OnlyTheTotalAskedForIsComputed) {
  const Currency sum = Currency::fromInt(1000);
  EXPECT_EQ(TotalByTaxMode(sum, "内現**", Currency(), Total::WithTax), sum);
  // Without tax, the sum is divided by the zero factor, and that division is reported as
  // CurrencyOverflow.
  EXPECT_THROW(TotalByTaxMode(sum, "内現**", Currency(), Total::WithoutTax), CurrencyOverflow);
}

TEST(TaxModeLimits, TotalBeyondTheRangeIsRefused) {
  const Currency large = Currency::fromRaw(INT64_MAX / 100 * 99);  // with 5 percent beyond the range
  // 99/100 of the largest raw value times 1.05 lies past the range, so only the total with tax
  // throws; the total without tax returns the sum as it is.
  EXPECT_THROW(TotalByTaxMode(large, "外掛月末", Currency::fromDouble(1.05), Total::WithTax), CurrencyOverflow);
  EXPECT_EQ(TotalByTaxMode(large, "外掛月末", Currency::fromDouble(1.05), Total::WithoutTax), large);
}

}  // namespace
}  // namespace tarvelo
