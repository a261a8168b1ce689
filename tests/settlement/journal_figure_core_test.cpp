// The figures of the journal for the accountant: amounts with the decimals
// they have, taxes as whole numbers, each written whole into one place or
// two, and the same text as the month files' own number writer gives.
#include "settlement/journal_figure.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/record_writer.h"

namespace tarvelo {
namespace {

// What write() puts at one place, between bytes it must leave alone.
std::string Written(const JournalFigure& figure) {
  std::string buffer(JournalFigure::kMaxChars + 2, '#');
  figure.write(buffer.data() + 1);
  EXPECT_EQ(buffer.front(), '#');
  EXPECT_EQ(buffer[1 + figure.size()], '#') << "written past its size";
  return buffer.substr(1, figure.size());
}

struct FigureCase {
  const char* name;
  std::int64_t raw;  // ten-thousandths for an amount, units for a tax
  bool tax;
  const char* text;
};
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class JournalFigureTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(JournalFigureTest, Text) {
  const FigureCase& c = GetParam();
  const JournalFigure figure = c.tax ? JournalFigure(c.raw) : JournalFigure(Currency::fromRaw(c.raw));
  EXPECT_EQ(figure.size(), std::string(c.text).size());
  EXPECT_EQ(Written(figure), c.text);
}

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Figures, JournalFigureTest,
    ::testing::Values(FigureCase{"Zero", 0, false, "0"}, FigureCase{"OneDigit", 70000, false, "7"},
                      FigureCase{"TwoDigits", 990000, false, "99"}, FigureCase{"ThreeDigits", 1000000, false, "100"},
                      FigureCase{"FiveDigits", 110000000, false, "11000"},
                      FigureCase{"NineDigits", 1234567890000, false, "123456789"},
                      FigureCase{"Negative", -3000000, false, "-300"},
                      FigureCase{"TwoDecimals", 10510500, false, "1051.05"},
                      FigureCase{"DecimalAfterZero", 10500, false, "1.05"},
                      FigureCase{"FourDecimals", 525, false, "0.0525"}, FigureCase{"SmallestAmount", 1, false, "0.0001"},
                      FigureCase{"NegativeBelowOne", -5000, false, "-0.5"},
                      FigureCase{"LargestAmount", kMax, false, "922337203685477.5807"},
                      FigureCase{"SmallestNegativeAmount", kMin, false, "-922337203685477.5808"},
                      FigureCase{"Tax", 1000, true, "1000"}, FigureCase{"ZeroTax", 0, true, "0"},
                      FigureCase{"NegativeTax", -91, true, "-91"},
                      FigureCase{"LargestTax", 81818181818181, true, "81818181818181"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalFigure, BothPlacesGetTheWholeFigure) {
  std::string line(40, '#');
  const JournalFigure figure(Currency::fromRaw(-10510500));
  figure.write(line.data() + 2, line.data() + 20);
  EXPECT_EQ(line, "##-1051.05##########-1051.05############");
}

// Every amount the same text as the month files' number writer.
TEST(JournalFigure, AgreesWithTheRecordWriter) {
  for (std::int64_t raw = -2000000; raw <= 2000000; raw += 37) {
    for (const std::int64_t scale : {std::int64_t{1}, std::int64_t{9973}, std::int64_t{4611686}}) {
      const Currency amount = Currency::fromRaw(raw * scale);
      ASSERT_EQ(Written(JournalFigure(amount)), EncodeNumber(amount)) << amount.raw();
    }
  }
}

}  // namespace
}  // namespace tarvelo
