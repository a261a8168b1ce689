// Reading the tax rate typed on the user information form.
#include <gtest/gtest.h>

#include "maintenance/tax_rate_text.h"

namespace tarvelo {
namespace {

TEST(TaxRateText, ReadsPlainDecimalNumbersFromZeroToAHundred) {
  // Rates are in ten-thousandths, so "8" is 8 × 10000 = 80000 and "2.5" is 25000. Full-width
  // digits, the full-width point and the ideographic space read like their ASCII forms. Signs,
  // commas and percent are refused in either width. 100 is the highest rate accepted, so "100.01"
  // and the twenty-digit number are refused.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      // text, rate in ten-thousandths (nullopt: refused)
      {"8", 80000},
      {"5", 50000},
      {"2.5", 25000},
      {" 10 ", 100000},
      {"0", 0},
      {"100", 1000000},
      {"８", 80000},
      {"２．５", 25000},
      {"\u3000１０\u3000", 100000},
      {"－１", std::nullopt},
      {"１，５", std::nullopt},
      {"８％", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"abc", std::nullopt},
      {"8%", std::nullopt},
      {"1,5", std::nullopt},
      {"-1", std::nullopt},
      {"100.01", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, raw] : cases) {
    const std::optional<Currency> rate = ParseTaxRateText(text);
    // ASSERT ends the loop at the first case accepted or refused wrongly, so `rate->` below is
    // only reached when a rate exists. The streamed text names the failing case.
    ASSERT_EQ(rate.has_value(), raw.has_value()) << text;
    if (raw) {
      EXPECT_EQ(rate->raw(), *raw) << text;
    }
  }
}

}  // namespace
}  // namespace tarvelo
