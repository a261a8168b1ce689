/*
 * Checks ReadLeadingNumber, which reads the number at the start of a text into an amount held as
 * ten-thousandths, and ReadLeadingNumberAsDouble, which reads the same prefix as a double. The
 * tables show where reading stops, which blanks, signs and points are accepted, and how digits
 * past the fourth decimal round half to even. Amounts beyond the int64 range of raw values throw
 * CurrencyOverflow, with a message that quotes the digits read.
 */
#include "core/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvelo {
namespace {

// expectedRaw is the amount times 10,000, so "1051.05" is 1051'0500 and "-0.5" is -5000.
struct LeadingCase {
  const char* text;
  std::int64_t expectedRaw;  // ten-thousandths
};

class ReadLeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(ReadLeadingNumberTest, ReadsTheLeadingNumber) {
  EXPECT_EQ(ReadLeadingNumber(GetParam().text).raw(), GetParam().expectedRaw);
}

// Reading stops at the first character that cannot continue the number: "1,500" gives 1 because
// the comma ends it, and "1e3" gives 1 because no exponent is read. A sign must touch its digits,
// so "- 5" gives 0. Rounding weighs every digit after the fourth decimal:
// "0.000050000000000000000001" is just above a half and rounds up to 1, while
// "0.12344999999999999999" stays just below and rounds down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLeadingNumberTest,
    ::testing::Values(
        // Where reading stops.
        LeadingCase{"1,500", 1'0000}, LeadingCase{"12abc", 12'0000}, LeadingCase{"", 0},
        LeadingCase{"abc", 0}, LeadingCase{"1.2.3", 1'2000}, LeadingCase{"5.", 5'0000},
        LeadingCase{"1e3", 1'0000}, LeadingCase{"- 5", 0}, LeadingCase{"-", 0}, LeadingCase{".", 0},
        // Blanks, signs, points.
        LeadingCase{"  42", 42'0000}, LeadingCase{"\t7 ", 7'0000}, LeadingCase{"+3", 3'0000},
        LeadingCase{".5", 5000}, LeadingCase{"-0.5", -5000}, LeadingCase{"-.5", -5000},
        LeadingCase{"1051.05", 1051'0500}, LeadingCase{"-300", -300'0000},
        LeadingCase{"0000000000000000000000000012", 12'0000},
        // Digits beyond the fourth decimal: halves to even, exactly.
        LeadingCase{"0.00005", 0}, LeadingCase{"0.00015", 2}, LeadingCase{"-0.00015", -2},
        LeadingCase{"0.000050000000000000000001", 1}, LeadingCase{"1.99995", 2'0000},
        LeadingCase{"0.12344999999999999999", 1234},
        // The edges of the range.
        LeadingCase{"922337203685477.5807", 922337203685477'5807},
        LeadingCase{"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        LeadingCase{"922337203685477.58065", 922337203685477'5806}));

// The largest raw value is 922337203685477.5807. One ten-thousandth more, or a fifth decimal that
// rounds past the limit, is refused, as are integer parts with too many digits. The message quotes
// only the digits read, without the leading blank or the trailing word.
TEST(ReadLeadingNumberTest, RefusesNumbersBeyondTheRange) {
  for (const char* text : {"922337203685477.5808", "-922337203685477.5809", "922337203685477.58075",
                           "99999999999999999999", "1000000000000000"}) {
    EXPECT_THROW(ReadLeadingNumber(text), CurrencyOverflow) << text;
  }
  try {
    ReadLeadingNumber(" 99999999999999999999 yen");
    FAIL();
  } catch (const CurrencyOverflow& e) {
    EXPECT_NE(std::string(e.what()).find("「99999999999999999999」"), std::string::npos) << e.what();
  }
}

// The double reader stops at the same place as the decimal one. A value too large for a double
// gives infinity and one too small gives 0.0, neither an error.
TEST(ReadLeadingNumberAsDoubleTest, ReadsTheSameNumberAsADouble) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"1,500", 1.0}, {".5", 0.5}, {"-2.25abc", -2.25}, {"", 0.0}, {"  0.1", 0.1}, {"+7.", 7.0}};
  for (const auto& c : cases) EXPECT_EQ(ReadLeadingNumberAsDouble(c.text), c.expected) << c.text;

  EXPECT_EQ(ReadLeadingNumberAsDouble("1" + std::string(400, '0')), INFINITY);
  EXPECT_EQ(ReadLeadingNumberAsDouble("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace tarvelo
