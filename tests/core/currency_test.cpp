/*
 * Checks Currency, a fixed-point amount held as a 64-bit raw count of ten-thousandths, so
 * R(1'0000) is 1 and R(1) is 0.0001. Sums, differences and negation throw CurrencyOverflow instead
 * of wrapping, and a refused compound assignment leaves its operand unchanged. Products and
 * fromDouble round to four decimals, half to even, and refuse results out of range. Int floors
 * towards minus infinity.
 */
#include "core/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvelo {
namespace {

// Raw values are written with a digit separator before the four decimals:
// R(1051'0500) is 1051.05; below one the raw count stands alone: R(5000) is 0.5.
Currency R(std::int64_t raw) { return Currency::fromRaw(raw); }

// The raw limits bound every value, so the largest whole amount is 922,337,203,685,477, since
// 9,223,372,036,854,775,807 / 10,000 = 922,337,203,685,477.5807.
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinRaw = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyTest, SumsAreExactAndRefuseToLeaveTheRange) {
  EXPECT_EQ(R(1000) + R(2000), R(3000));
  // Each step stays in range: the value goes one raw unit below the maximum and then back up to
  // it.
  EXPECT_EQ(R(kMaxRaw) - R(1) + R(1), R(kMaxRaw));
  EXPECT_THROW(R(kMaxRaw) + R(1), CurrencyOverflow);
  EXPECT_THROW(R(kMinRaw) - R(1), CurrencyOverflow);
  // In two's complement the minimum has no positive counterpart, so its negation cannot be held.
  EXPECT_THROW(-R(kMinRaw), CurrencyOverflow);
  Currency sum = R(kMaxRaw);
  EXPECT_THROW(sum += R(1), CurrencyOverflow);
  EXPECT_EQ(sum, R(kMaxRaw)) << "a refused sum leaves the value as it was";
}

TEST(CurrencyTest, FromIntRefusesUnitsBeyondTheRange) {
  EXPECT_EQ(Currency::fromInt(-300), R(-300'0000));
  // 922337203685477 is the largest whole amount that fits. One more is refused, and so is its
  // negative, since the minimum is −922,337,203,685,477.5808.
  EXPECT_EQ(Currency::fromInt(922337203685477), R(922337203685477'0000));
  EXPECT_THROW(Currency::fromInt(922337203685478), CurrencyOverflow);
  EXPECT_THROW(Currency::fromInt(-922337203685478), CurrencyOverflow);
}

struct ProductCase {
  const char* name;
  Currency a;
  Currency b;
  Currency expected;
};

class CurrencyProductTest : public ::testing::TestWithParam<ProductCase> {};

// Both operand orders are checked so the rounding does not depend on which side the larger value
// is on.
TEST_P(CurrencyProductTest, RoundsToFourDecimalsHalfToEven) {
  EXPECT_EQ(GetParam().a * GetParam().b, GetParam().expected);
  EXPECT_EQ(GetParam().b * GetParam().a, GetParam().expected);
}

// Traced: 1001 × 1.05 = 1051.05; 0.0001 × 0.5 = 0.00005 is a tie that goes down to the even 0;
// 0.0003 × 0.5 = 0.00015 goes up to the even 0.0002 (raw 2); 0.0001 × 0.5001 rounds up to raw 1,
// and 0.0003 × 0.4999 = 0.00014997 rounds down to raw 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyProductTest,
    ::testing::Values(
        ProductCase{"TaxFactor", R(1001'0000), R(1'0500), R(1051'0500)},
        ProductCase{"NegativeTaxFactor", R(-1001'0000), R(1'0500), R(-1051'0500)},
        ProductCase{"TieDownToEven", R(1), R(5000), R(0)},
        ProductCase{"TieUpToEven", R(3), R(5000), R(2)},
        ProductCase{"NegativeTieToEven", R(-3), R(5000), R(-2)},
        ProductCase{"AboveTie", R(1), R(5001), R(1)},
        ProductCase{"BelowTie", R(3), R(4999), R(1)},
        // 9e11 x 1e3: the raw product needs more than 64 bits, the result does not.
        ProductCase{"WideIntermediate", R(900000000000'0000), R(10), R(900000000'0000)},
        ProductCase{"LargestWholeResult", R(922337203685477'0000), R(1'0000), R(922337203685477'0000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrencyTest, ProductBeyondTheRangeIsRefused) {
  // 900,000,000,000 × 10,000 = 9e15, beyond the largest whole amount, and multiplying the minimum
  // by −1 meets the same limit as negating it.
  EXPECT_THROW(R(900000000000'0000) * R(10000'0000), CurrencyOverflow);
  EXPECT_THROW(R(kMinRaw) * R(-1'0000), CurrencyOverflow);
}

// Flooring, not truncation: −1051.05 becomes −1052, and −0.0001 becomes −1, while whole values
// stay as they are.
TEST(CurrencyTest, IntFloorsTowardsMinusInfinity) {
  const struct {
    Currency value;
    Currency expected;
  } cases[] = {
      {R(10'5000), R(10'0000)},        {R(-1051'0500), R(-1052'0000)}, {R(1051'9999), R(1051'0000)},
      {R(-1'0000), R(-1'0000)},        {R(-1), R(-1'0000)},       {R(0), R(0)},
      {R(kMaxRaw), R(922337203685477'0000)},
  };
  // The raw count is printed with a failure, since it shows the exact value.
  for (const auto& c : cases) EXPECT_EQ(Int(c.value), c.expected) << c.value.raw();
  // The minimum lies below the smallest whole number that Currency holds.
  EXPECT_THROW(Int(R(kMinRaw)), CurrencyOverflow);
}

struct FromDoubleCase {
  const char* name;
  double value;
  Currency expected;
};

class CurrencyFromDoubleTest : public ::testing::TestWithParam<FromDoubleCase> {};

// fromDouble rounds the decimal value the double stands for: 1/3 gives 0.3333 and 2/3 gives
// 0.6667, and −0.0 gives an ordinary zero.
TEST_P(CurrencyFromDoubleTest, RoundsTheDecimalValueHalfToEven) {
  EXPECT_EQ(Currency::fromDouble(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyFromDoubleTest,
    ::testing::Values(FromDoubleCase{"TaxFactorOfRate5", 5.0 / 100 + 1, R(1'0500)},
                      FromDoubleCase{"TaxFactorOfRate2_5", 2.5 / 100 + 1, R(1'0250)},
                      FromDoubleCase{"Third", 1.0 / 3, R(3333)},
                      FromDoubleCase{"TwoThirds", 2.0 / 3, R(6667)},
                      // The doubles nearest these ties lie just above and just
                      // below them; both round as the decimal ties they stand for.
                      FromDoubleCase{"TieDownToEven", 0.00025, R(2)},
                      FromDoubleCase{"TieUpToEven", 0.00015, R(2)},
                      FromDoubleCase{"NegativeTie", -0.00015, R(-2)},
                      FromDoubleCase{"NegativeZero", -0.0, R(0)},
                      FromDoubleCase{"LargestWhole", 922337203685477.0, R(922337203685477'0000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrencyTest, FromDoubleRefusesWhatDoesNotFit) {
  // 1e15 lies beyond the largest whole amount of about 9.22e14, and NaN and both infinities have
  // no amount at all, so each one throws.
  for (double v : {1e15, -1e15, std::nan(""), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()})
    EXPECT_THROW(Currency::fromDouble(v), CurrencyOverflow) << v;
}

}  // namespace
}  // namespace tarvelo
