/*
 * Checks Format against fixed tables of patterns, values and exact expected text, first for
 * Currency amounts and then for doubles. Two parameterized suites carry the tables, and each
 * failure message names the pattern and the input. The cases pin down how halves round, when a
 * sign appears, how percent patterns scale, where a `#` may drop a digit and a `0` must show one,
 * and which exceptions Format throws.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tarvelo {
namespace {

// Builds a Currency from its raw count. The cases read raw as ten-thousandths, so R(1048'5000) is
// 1048.5 and shows as 1,049.
Currency R(std::int64_t raw) { return Currency::fromRaw(raw); }

// One row of the Currency table. The expected text must match exactly, including any trailing
// blank the pattern ends with.
struct CurrencyCase {
  const char* pattern;
  Currency value;
  const char* expected;
};

class FormatCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(FormatCurrencyTest, Shows) {
  EXPECT_EQ(Format(GetParam().value, GetParam().pattern), GetParam().expected)
      << GetParam().pattern << " of raw " << GetParam().value.raw();
}

// Halves round away from zero: 2.5 gives 3 and -1048.5 gives -1,049, while 1048.4999 stays 1,048.
// -0.4 rounds to zero and loses its sign. With only # digits, a zero result is empty text. The
// int64 raw extremes are about ±922337203685477.58, and they round to 922,337,203,685,478 with a
// sign.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatCurrencyTest,
    ::testing::Values(
        CurrencyCase{"#,##0 ", R(1234567'0000), "1,234,567 "}, CurrencyCase{"#,##0 ", R(0), "0 "},
        CurrencyCase{"#,##0 ", R(-1000'0000), "-1,000 "}, CurrencyCase{"#,##0 ", R(1048'5000), "1,049 "},
        CurrencyCase{"#,##0 ", R(-1048'5000), "-1,049 "}, CurrencyCase{"#,##0 ", R(2'5000), "3 "},
        CurrencyCase{"#,##0 ", R(1048'4999), "1,048 "}, CurrencyCase{"#,##0 ", R(-4000), "0 "},
        CurrencyCase{"#,##0", R(999'5000), "1,000"}, CurrencyCase{"#,##0", R(100'0000), "100"},
        CurrencyCase{"#,##0", R(std::numeric_limits<std::int64_t>::max()), "922,337,203,685,478"},
        CurrencyCase{"#,##0", R(std::numeric_limits<std::int64_t>::min()), "-922,337,203,685,478"},
        CurrencyCase{"#,##", R(0), ""}, CurrencyCase{"#,##", R(4000), ""}, CurrencyCase{"#,##", R(-4000), ""},
        CurrencyCase{"#,##", R(5000), "1"}, CurrencyCase{"#,##", R(1500'0000), "1,500"},
        CurrencyCase{"###", R(0), ""}, CurrencyCase{"###", R(1234567'0000), "1234567"},
        CurrencyCase{"###", R(-12'0000), "-12"}));

// Percent patterns scale by 100, so R(2500), which is 0.25, shows as 25.% and keeps the point even
// with no decimals after it. R(5) is 0.05% and rounds up to .1%. A 0 in the second decimal place
// always shows that digit, as .00% for zero does.
INSTANTIATE_TEST_SUITE_P(
    Percentages, FormatCurrencyTest,
    ::testing::Values(
        CurrencyCase{"#.#% ", R(2500), "25.% "}, CurrencyCase{"#.#% ", R(2560), "25.6% "},
        CurrencyCase{"#.#% ", R(0), ".% "}, CurrencyCase{"#.#% ", R(-1000'0000), "-100000.% "},
        CurrencyCase{"#.#% ", R(5), ".1% "}, CurrencyCase{"#.#% ", R(-4), ".% "},
        CurrencyCase{"#.##% ", R(1235), "12.35% "}, CurrencyCase{"#.##% ", R(1'0000), "100.% "},
        CurrencyCase{"#.##% ", R(10), ".1% "}, CurrencyCase{"#.##% ", R(-5000), "-50.% "},
        CurrencyCase{"#.#0% ", R(50), ".50% "}, CurrencyCase{"#.#0% ", R(0), ".00% "},
        CurrencyCase{"#.#0% ", R(2567), "25.67% "}, CurrencyCase{"#.#0% ", R(-50), "-.50% "},
        CurrencyCase{"#.#0% ", R(1'5000), "150.00% "}, CurrencyCase{"#.#0%", R(1234), "12.34%"},
        CurrencyCase{"#.#0%", R(0), ".00%"}));

// Tax rates as an invoice writes them before "%".
INSTANTIATE_TEST_SUITE_P(
    Rates, FormatCurrencyTest,
    ::testing::Values(CurrencyCase{"0.##", R(10'0000), "10"}, CurrencyCase{"0.##", R(6'5000), "6.5"},
                      CurrencyCase{"0.##", R(6'1250), "6.13"}, CurrencyCase{"0.##", R(5000), "0.5"},
                      CurrencyCase{"0.##", R(0), "0"}));

struct DoubleCase {
  const char* pattern;
  double value;
  const char* expected;
};

class FormatDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FormatDoubleTest, Shows) {
  EXPECT_EQ(Format(GetParam().value, GetParam().pattern), GetParam().expected)
      << GetParam().pattern << " of " << GetParam().value;
}

// Doubles must format as their decimal value would. So 2.0/3 rounds up to 66.67%, 0.99995 reaches
// 100.00%, -0.0 and -0.00004 show no sign, and 1e20 is written out in full digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDoubleTest,
    ::testing::Values(
        DoubleCase{"#.#% ", 0.25, "25.% "}, DoubleCase{"#.#% ", 0.256, "25.6% "}, DoubleCase{"#.#% ", 0.0, ".% "},
        DoubleCase{"#.#% ", -1000.0, "-100000.% "},
        // The double nearest 0.2855 lies below it, and 0.2855 x 100 in
        // floating point gives 28.549999...; the decimal value is a tie.
        DoubleCase{"#.#% ", 0.2855, "28.6% "}, DoubleCase{"#.##% ", 0.00125, ".13% "},
        DoubleCase{"#.##% ", 0.125, "12.5% "}, DoubleCase{"#.##% ", 1.0 / 3, "33.33% "},
        DoubleCase{"#.##% ", 2.0 / 3, "66.67% "}, DoubleCase{"#.##% ", -0.00004, ".% "},
        DoubleCase{"#.#0% ", 0.005, ".50% "}, DoubleCase{"#.#0% ", 0.00145, ".15% "},
        DoubleCase{"#.#0%", 0.99995, "100.00%"}, DoubleCase{"#,##0 ", 0.5, "1 "},
        DoubleCase{"#,##0 ", -0.5, "-1 "}, DoubleCase{"#,##0 ", -0.0, "0 "},
        DoubleCase{"#,##0 ", 1e20, "100,000,000,000,000,000,000 "}, DoubleCase{"#,##0", 999.4999, "999"},
        DoubleCase{"#,##", 0.0, ""}, DoubleCase{"###", 371.0, "371"}));

// Patterns close to the tested ones, such as #,##0.00 or 0%, throw invalid_argument. NaN and
// infinity throw domain_error instead of being formatted.
TEST(FormatTest, RefusesUnknownPatternsAndNonFiniteValues) {
  EXPECT_THROW(Format(R(1'0000), "#,##0.00"), std::invalid_argument);
  EXPECT_THROW(Format(1.0, "0%"), std::invalid_argument);
  EXPECT_THROW(Format(std::nan(""), "#,##0"), std::domain_error);
  EXPECT_THROW(Format(std::numeric_limits<double>::infinity(), "#.#% "), std::domain_error);
}

}  // namespace
}  // namespace tarvelo
