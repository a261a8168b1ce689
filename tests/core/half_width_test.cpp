// Typed figures in their half-width form.
#include "core/half_width.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

struct HalfWidthCase {
  const char* name;
  const char* typed;
  const char* halfWidth;
};
void PrintTo(const HalfWidthCase& c, std::ostream* os) { *os << c.name; }

class HalfWidthFiguresTest : public ::testing::TestWithParam<HalfWidthCase> {};

TEST_P(HalfWidthFiguresTest, Reads) {
  EXPECT_EQ(HalfWidthFigures(GetParam().typed), GetParam().halfWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HalfWidthFiguresTest,
    ::testing::Values(HalfWidthCase{"AllDigits", "０１２３４５６７８９", "0123456789"},
                      HalfWidthCase{"CommaAndPoint", "１，２３４．５", "1,234.5"},
                      HalfWidthCase{"FullWidthMinus", "－３００", "-300"},
                      HalfWidthCase{"MinusSign", "\u2212３００", "-300"},
                      HalfWidthCase{"IdeographicBlanks", "\u3000８\u3000", " 8 "},
                      HalfWidthCase{"HalfWidthUnchanged", " -1,500.25\t", " -1,500.25\t"},
                      HalfWidthCase{"MixedWidths", "1２,3４５", "12,345"},
                      // Neighbours of the figures in the full-width block: plus,
                      // slash, colon and the percent sign stay.
                      HalfWidthCase{"OtherFullWidthSignsStay", "＋５／６：７％", "＋5／6：7％"},
                      HalfWidthCase{"LettersAndKanjiStay", "五千円ａｂｃ", "五千円ａｂｃ"},
                      // The long vowel mark often typed for a minus is not one.
                      HalfWidthCase{"LongVowelMarkStays", "ー５", "ー5"},
                      HalfWidthCase{"TruncatedCharacterStays", "５\xEF\xBC", "5\xEF\xBC"},
                      HalfWidthCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
