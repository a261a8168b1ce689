// The verification calculator's arithmetic, driven from typed texts.
#include "entry/calculator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvelo {
namespace {

// The two texts typed into one calculator line, first figure and second figure.
struct Line {
  std::string first;
  std::string second;
};

struct CalcCase {
  const char* name;
  std::vector<Line> lines;                 // lines 0 .. n-1, the rest empty
  std::vector<std::string> expectedLines;  // Label7(0 .. n-1)
  std::string expectedTotal;               // Label8
  std::int64_t expectedValue;              // CalcValue in whole units
};
void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

// The Calculator holds its figure arrays and value by reference. They are declared before calc so
// they are constructed before it.
class CalculatorTest : public ::testing::TestWithParam<CalcCase> {
 protected:
  Calculator::Figures f1{}, f2{}, line{};
  Currency value;
  Calculator calc{f1, f2, line, value};
};

// Types each line's first figure, then its second figure, as a user would.
Calculator::Display TypeLines(Calculator& calc, const std::vector<Line>& lines) {
  // The texts build up across the loop, so earlier lines stay typed while the next line is
  // entered. Each step sets every first figure and then recomputes from every second text.
  Calculator::Texts first, second;
  Calculator::Display shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    first[i] = lines[i].first;
    calc.setFirstFigures(first);
    second[i] = lines[i].second;
    shown = calc.recompute(second);
  }
  return shown;
}

TEST_P(CalculatorTest, LinesAndTotal) {
  const CalcCase& c = GetParam();
  const Calculator::Display shown = TypeLines(calc, c.lines);
  for (std::size_t i = 0; i < c.expectedLines.size(); ++i) EXPECT_EQ(shown.lineText[i], c.expectedLines[i]) << i;
  // Lines that were never typed must show empty text.
  for (std::size_t i = c.expectedLines.size(); i < kCalcLines; ++i) EXPECT_EQ(shown.lineText[i], "") << i;
  EXPECT_EQ(shown.totalText, c.expectedTotal);
  EXPECT_EQ(value, Currency::fromInt(c.expectedValue));
  EXPECT_TRUE(calc.totalInRange());
}

// 0.5 x 3 = 1.5 shows 1, and -0.5 x 3 = -1.5 shows -2. A second figure of zero shows an empty
// line. "1,500" reads as 1, so 2 x 1 = 2. Full width: 0.5 x -1,500 = -750 and 3 x 1 = 3, giving a
// total of -747.
INSTANTIATE_TEST_SUITE_P(
    Typed, CalculatorTest,
    ::testing::Values(
        CalcCase{"TwoLines", {{"3", "1500"}, {"2", "250"}}, {"4,500", "500"}, "5,000", 5000},
        CalcCase{"HalfRoundsDown", {{"0.5", "3"}}, {"1"}, "1", 1},
        CalcCase{"NegativeRoundsTowardsMinusInfinity", {{"-0.5", "3"}}, {"-2"}, "-2", -2},
        CalcCase{"SecondZeroHidesResult", {{"7", "0"}, {"2", "3"}}, {"", "6"}, "6", 6},
        CalcCase{"FirstEmptyShowsZero", {{"", "5"}}, {"0"}, "0", 0},
        CalcCase{"CommaEndsTheNumber", {{"2", "1,500"}}, {"2"}, "2", 2},
        CalcCase{"LettersEndTheNumber", {{"12abc", "1"}}, {"12"}, "12", 12},
        CalcCase{"Correction", {{"1000", "-1"}}, {"-1,000"}, "-1,000", -1000},
        CalcCase{"FullWidthFigures", {{"\u3000０．５", "－１５００"}, {"３", "１，５００"}}, {"-750", "3"}, "-747", -747}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculator, FirstFigureChangedAfterSecondCountsOnlyAtNextRecompute) {
  Calculator::Figures f1{}, f2{}, line{};
  Currency value;
  Calculator calc(f1, f2, line, value);
  Calculator::Texts first, second;
  second[0] = "1500";
  Calculator::Display shown = calc.recompute(second);
  first[0] = "3";
  calc.setFirstFigures(first);
  EXPECT_EQ(f1[0], Currency::fromInt(3));
  EXPECT_EQ(shown.lineText[0], "0");
  EXPECT_EQ(value, Currency());

  second[1] = "0";  // any change of a second figure recomputes every line
  shown = calc.recompute(second);
  EXPECT_EQ(shown.lineText[0], "4,500");
  EXPECT_EQ(value, Currency::fromInt(4500));
}

struct RangeCase {
  const char* name;
  std::vector<Line> lines;
  std::vector<std::string> expectedLines;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class CalculatorRangeTest : public ::testing::TestWithParam<RangeCase> {};

// When anything leaves the range, the total shows kOutOfRangeText, totalInRange reports false, and
// value falls back to zero.
TEST_P(CalculatorRangeTest, RefusesWhatLeavesTheRange) {
  Calculator::Figures f1{}, f2{}, line{};
  Currency value;
  Calculator calc(f1, f2, line, value);
  const Calculator::Display shown = TypeLines(calc, GetParam().lines);
  for (std::size_t i = 0; i < GetParam().expectedLines.size(); ++i)
    EXPECT_EQ(shown.lineText[i], GetParam().expectedLines[i]) << i;
  EXPECT_EQ(shown.totalText, kOutOfRangeText);
  EXPECT_FALSE(calc.totalInRange());
  EXPECT_EQ(value, Currency());
}

// In the Total case each line fits, but 900,000,000,000,000 twice makes 1,800,000,000,000,000,
// which only the total exceeds.
INSTANTIATE_TEST_SUITE_P(
    Overflow, CalculatorRangeTest,
    ::testing::Values(
        RangeCase{"FirstFigure", {{"99999999999999999", "1"}, {"2", "3"}}, {kOutOfRangeText, "6"}},
        RangeCase{"SecondFigure", {{"1", "99999999999999999"}}, {kOutOfRangeText}},
        RangeCase{"Product", {{"900000000000000", "2"}}, {kOutOfRangeText}},
        RangeCase{"Total", {{"900000000000000", "1"}, {"900000000000000", "1"}},
                  {"900,000,000,000,000", "900,000,000,000,000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculator, BackInRangeOnceTheFigureIsCorrected) {
  Calculator::Figures f1{}, f2{}, line{};
  Currency value;
  Calculator calc(f1, f2, line, value);
  TypeLines(calc, {{"99999999999999999", "2"}});
  ASSERT_FALSE(calc.totalInRange());
  // Fresh texts replace the out-of-range figure, so 9 x 2 = 18 brings the total back in range.
  const Calculator::Display shown = TypeLines(calc, {{"9", "2"}});
  EXPECT_TRUE(calc.totalInRange());
  EXPECT_EQ(shown.totalText, "18");
}

}  // namespace
}  // namespace tarvelo
