/*
 * Checks the fixed-width text helpers. RightAligned and LeftAligned pad or cut by character count.
 * PrintedWidth, FirstPositions and the two InPositions helpers work in printed positions, where a
 * character takes as many positions as its CP932 encoding has bytes. NumberText puts a blank or a
 * minus before a number. Each test runs a table of cases and reports the text and width of any
 * case that fails.
 */
#include "core/fixed_field.h"

#include <gtest/gtest.h>

#include "core/cp932.h"

#include <climits>

namespace tarvelo {
namespace {

// Width counts characters, not bytes or positions: "合計" is two characters, so width 4 adds two
// blanks. Text longer than the width keeps its first characters, the same for both alignments;
// "1234567890123" in 12 drops the final 3. An empty text comes back all blanks, and width 0 always
// gives an empty string.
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

// The expected value comes from EncodeCp932 itself, so the two must agree on every sample,
// including the empty string, which takes 0 positions.
TEST(FixedFieldTest, PrintedWidthCountsWhatCp932HoldsInOneByteAsOnePosition) {
  // One position for each byte CP932 needs: ASCII and half-width katakana
  // take one, kanji, kana, full-width forms and the NEC signs two.
  for (const char* text : {"ABC 1,500", "ｱｵﾊﾞ｡ﾟ", "株式会社", "（　）－～", "①㈱", "ｶﾌｪ①番館 No.2", ""}) {
    EXPECT_EQ(PrintedWidth(text), EncodeCp932(text).size()) << text;
  }
}

// A character is kept only when all of its positions fit: "株" takes two positions, so 1 position
// keeps nothing. "株式会社ｱｵﾊﾞ" in 10 keeps the 8 positions of the kanji and two 1-position katakana.
TEST(FixedFieldTest, FirstPositionsCutsByPrintedWidth) {
  const struct {
    const char* text;
    std::size_t positions;
    const char* kept;
  } cases[] = {
      {"株式会社ｱｵﾊﾞ", 8, "株式会社"},
      {"株式会社ｱｵﾊﾞ", 10, "株式会社ｱｵ"},
      {"ｱ株式", 4, "ｱ株"},  // the second kanji would only half fit
      {"ｱ株式", 2, "ｱ"},
      {"ABC", 5, "ABC"},
      {"株", 1, ""},
      {"", 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstPositions(c.text, c.positions), c.kept) << c.text << " in " << c.positions;
}

// Blanks are added up to the printed width: "売上" takes 4 positions, so 8 positions add 4 blanks,
// and "ｱｵﾊﾞ1" takes 5, so 6 adds one. Text wider than the positions, like "1,234,567" in 5, comes
// back whole.
TEST(FixedFieldTest, InPositionsPadsByPrintedWidthAndNeverCuts) {
  const struct {
    const char* text;
    std::size_t positions;
    const char* right;
    const char* left;
  } cases[] = {
      {"売上", 8, "    売上", "売上    "},
      {"ｱｵﾊﾞ1", 6, " ｱｵﾊﾞ1", "ｱｵﾊﾞ1 "},
      {"1,234,567", 5, "1,234,567", "1,234,567"},
      {"", 2, "  ", "  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RightInPositions(c.text, c.positions), c.right) << c.text << " in " << c.positions;
    EXPECT_EQ(LeftInPositions(c.text, c.positions), c.left) << c.text << " in " << c.positions;
  }
}

// Zero and positive values get a leading blank where negatives have their minus, so signs take the
// same column. LLONG_MIN must print in full even though its magnitude does not fit in a long long.
TEST(FixedFieldTest, NumberTextGivesABlankOrAMinus) {
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(12), " 12");
  EXPECT_EQ(NumberText(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace tarvelo
