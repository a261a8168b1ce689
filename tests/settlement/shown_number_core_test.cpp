// Reading back the figures the settlement tab shows or the user types.
#include "settlement/shown_number.h"

#include <gtest/gtest.h>

#include "core/error.h"

namespace tarvelo {
namespace {

// One text and what each of the three readers should make of it. Leading and formatted are
// compared for every case; whole is checked only for presence and, when present, for its value.
struct ShownCase {
  const char* name;
  const char* text;
  double leading;             // LeadingShownNumber
  bool whole;                 // WholeShownNumber has a value
  // A text that is not wholly a number comes back unchanged, as "1,500円" shows.
  const char* formatted;      // FormatIfNumber(text, "#,##0")
};
// Lets gtest name a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownNumberTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownNumberTest, ReadsAndFormats) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(LeadingShownNumber(c.text), Currency::fromDouble(c.leading));
  const std::optional<Currency> whole = WholeShownNumber(c.text);
  EXPECT_EQ(whole.has_value(), c.whole);
  // When present, the whole-text reading must equal the leading reading, so no case can give the
  // two different values.
  if (whole) {
    EXPECT_EQ(*whole, Currency::fromDouble(c.leading));
  }
  EXPECT_EQ(FormatIfNumber(c.text, "#,##0"), c.formatted);
}

// "1,5" stops the leading read at 1, because a separator counts only before three digits, and it
// gives no whole number. Full-width digits, separators, minus and point, the U+3000 blank and the
// U+2212 minus read like their ASCII forms. Decimals round only when formatted: 1500.5 gives
// "1,501" and -2000.5 gives "-2,001".
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownNumberTest,
    ::testing::Values(ShownCase{"Plain", "1500", 1500, true, "1,500"},
                      ShownCase{"OwnFormattedTextReadsBackWhole", "1,500", 1500, true, "1,500"},
                      ShownCase{"CaptionWithTrailingBlank", "1,234,567 ", 1234567, true, "1,234,567"},
                      ShownCase{"Negative", "-2,000", -2000, true, "-2,000"},
                      ShownCase{"DecimalsRoundForShow", "1500.5", 1500.5, true, "1,501"},
                      ShownCase{"BlanksAround", "  300  ", 300, true, "300"},
                      ShownCase{"FullWidthDigits", "１，５００", 1500, true, "1,500"},
                      ShownCase{"FullWidthMinusAndPoint", "\u3000－２，０００．５", -2000.5, true, "-2,001"},
                      ShownCase{"MinusSign", "\u2212２，０００", -2000, true, "-2,000"},
                      ShownCase{"TextAfterNumber", "1,500円", 1500, false, "1,500円"},
                      ShownCase{"SeparatorNotBeforeThreeDigits", "1,5", 1, false, "1,5"},
                      ShownCase{"NoNumber", "abc", 0, false, "abc"},
                      ShownCase{"Empty", "", 0, false, ""},
                      ShownCase{"SignAlone", "-", 0, false, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty nines lie beyond Currency's range. Both the reader and the formatter throw
// CurrencyOverflow instead of returning a value.
TEST(ShownNumber, OutOfRangeIsRefused) {
  EXPECT_THROW(LeadingShownNumber("99999999999999999999"), CurrencyOverflow);
  EXPECT_THROW(FormatIfNumber("99,999,999,999,999,999,999", "#,##0"), CurrencyOverflow);
}

}  // namespace
}  // namespace tarvelo
