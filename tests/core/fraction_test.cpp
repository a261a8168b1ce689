// Exact fractions: sums and products without rounding, and each rounding
// named where a rule applies it, below zero included.
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error.h"

namespace tarvelo {
namespace {

Currency Raw(std::int64_t raw) { return Currency::fromRaw(raw); }

struct RoundingCase {
  const char* name;
  Fraction value;
  std::int64_t unit;
  Currency floor;      // floorTo(unit)
  Currency truncated;  // towards zero, whole units
  Currency rounded;    // four decimals, halves to even
};

class FractionRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(FractionRoundingTest, EachRoundingAsNamed) {
  const RoundingCase& c = GetParam();
  EXPECT_EQ(c.value.floorTo(c.unit), c.floor);
  EXPECT_EQ(c.value.truncated(), c.truncated);
  EXPECT_EQ(c.value.rounded(), c.rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FractionRoundingTest,
    ::testing::Values(
        // 8,765,432 x 100 / 110 = 7,968,574.5454...
        RoundingCase{"TaxBaseToThousands", Fraction::Of(876'543'200, 110), 1000, Currency::fromInt(7'968'000),
                     Currency::fromInt(7'968'574), Raw(79'685'745'455)},
        // -156,008 x 22 / 78 = -44,002.2564...: down is -44,003, towards zero -44,002.
        RoundingCase{"NegativeDownAndTowardsZero", Fraction::Of(-156'008 * 22, 78), 1, Currency::fromInt(-44'003),
                     Currency::fromInt(-44'002), Raw(-440'022'564)},
        RoundingCase{"NegativeToHundreds", Fraction::Of(-12'301), 100, Currency::fromInt(-12'400),
                     Currency::fromInt(-12'301), Currency::fromInt(-12'301)},
        // 0.00005 and 0.00015 lie halfway between two neighbours at four decimals.
        RoundingCase{"HalfToEvenDown", Fraction::Of(1, 20'000), 1, Currency(), Currency(), Raw(0)},
        RoundingCase{"HalfToEvenUp", Fraction::Of(3, 20'000), 1, Currency(), Currency(), Raw(2)},
        RoundingCase{"NegativeHalfToEven", Fraction::Of(-3, 20'000), 1, Currency::fromInt(-1), Currency(), Raw(-2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fraction, ArithmeticIsExact) {
  // 7.8 % of a tenth sum: 0.1 + 0.2 is 0.3, and 1/3 x 3 is 1.
  EXPECT_EQ(Fraction::Of(1, 10) + Fraction::Of(2, 10), Fraction::Of(3, 10));
  EXPECT_EQ(Fraction::Of(1, 3) * Fraction::Of(3), Fraction::Of(1));
  EXPECT_EQ(Fraction::Of(Currency::fromRaw(78'000)) / Fraction::Of(100), Fraction::Of(78, 1000));
  EXPECT_EQ(Fraction::Of(2, -4), Fraction::Of(-1, 2));
  EXPECT_LT(Fraction::Of(-1, 2), Fraction::Of(1, 3));
  EXPECT_GT(Fraction::Of(2, 3), Fraction::Of(1, 2));
}

TEST(Fraction, LeavingTheRangeIsRefused) {
  const Fraction huge = Fraction::Of(INT64_MAX) * Fraction::Of(INT64_MAX);
  EXPECT_THROW(huge * Fraction::Of(4), CurrencyOverflow);
  EXPECT_THROW(huge.floorTo(1), CurrencyOverflow);
  EXPECT_THROW(Fraction::Of(1) / Fraction(), CurrencyOverflow);
}

}  // namespace
}  // namespace tarvelo
