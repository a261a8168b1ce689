#include "core/fixed_field.h"

#include <gtest/gtest.h>

#include <climits>

namespace tarvelo {
namespace {

TEST(FixedFieldTest, PadsOrCutsByCharactersNotBytes) {
  const struct {
    const char* text;
    std::size_t width;
    const char* right;
    const char* left;
  } cases[] = {
      {"1,500", 8, "   1,500", "1,500   "},
      {"1234567890123", 12, "123456789012", "123456789012"},
      {"合計", 4, "  合計", "合計  "},
      {"①番館～カフェ", 3, "①番館", "①番館"},
      {"ｱｵﾊﾞ", 4, "ｱｵﾊﾞ", "ｱｵﾊﾞ"},
      {"", 2, "  ", "  "},
      {"abc", 0, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RightAligned(c.text, c.width), c.right) << c.text << " in " << c.width;
    EXPECT_EQ(LeftAligned(c.text, c.width), c.left) << c.text << " in " << c.width;
  }
}

TEST(FixedFieldTest, NumberTextGivesABlankOrAMinus) {
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(12), " 12");
  EXPECT_EQ(NumberText(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace tarvelo
