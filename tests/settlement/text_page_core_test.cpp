// A page of text lines: its lines wrapped and tabled, laid out one below the
// other, never over each other, inside the page and above its footer, even
// when there are more lines than the designed sizes hold.
#include "settlement/text_page.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/fixed_field.h"

namespace tarvelo {
namespace {

struct WrapCase {
  const char* name;
  std::vector<std::string> words;
  std::size_t positions;
  std::size_t maxLines;
  std::vector<std::string> lines;
};

class WrappedLinesTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedLinesTest, BreaksAtWordsAndTellsWhatIsLeftOut) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrappedLines("仕入先: ", c.words, "、", c.positions, c.maxLines), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrappedLinesTest,
    ::testing::Values(
        WrapCase{"OneLine", {"農園", "市場"}, 30, 2, {"仕入先: 農園、市場"}},
        WrapCase{"NoWords", {}, 30, 2, {"仕入先: "}},
        // "仕入先: " takes 8 positions, each word with its comma 6.
        WrapCase{"SecondLineIndented", {"農園", "市場", "問屋"}, 20, 3, {"仕入先: 農園、市場、", "        問屋"}},
        WrapCase{"RestCounted", {"農園", "市場", "問屋", "酒店", "米店"}, 20, 2,
                 {"仕入先: 農園、市場、", "        問屋、酒店、ほか1件"}},
        WrapCase{"AWideWordKeptWhole", {"とても長い名前の仕入先"}, 12, 2, {"仕入先: とても長い名前の仕入先"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableLineTest, LabelLeftAndCellsRightWithoutTrailingBlanks) {
  EXPECT_EQ(TableLine("売上", 6, {"1,000", "", "12"}, 7), "売上    1,000            12");
  EXPECT_EQ(TableLine("売上", 6, {"1,000", ""}, 4), "売上  1,000");
}

// Where a printed text lies, in twips: a half-width character is half the
// font size wide, a line the size high.
struct Box {
  double left, top, right, bottom;
  std::string text;
};

std::vector<Box> TextBoxes(const PrintedPage& page) {
  std::vector<Box> boxes;
  double size = 0;
  for (const PageElement& e : page.elements()) {
    if (const auto* s = std::get_if<PageFontSize>(&e)) size = s->points;
    if (const auto* t = std::get_if<PageText>(&e))
      boxes.push_back({t->x, t->y, t->x + static_cast<double>(PrintedWidth(t->text)) * size * 10, t->y + size * 20,
                       t->text});
  }
  return boxes;
}

std::vector<TextSection> Sections(std::size_t linesEach) {
  std::vector<TextSection> sections;
  for (const char* heading : {"税率ごとの金額", "計算方法ごとの税額", "計算に使った設定"}) {
    TextSection s{heading, {}};
    for (std::size_t i = 0; i < linesEach; ++i)
      s.lines.push_back(i % 5 == 4 ? "" : TableLine("消費税額", 20, {"1,234,567", "12,345,678,901", "0"}, 16) +
                                              std::string(kTextPagePositions - 68, '9'));
    sections.push_back(s);
  }
  return sections;
}

class TextPageTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TextPageTest, NothingOverAnythingElseAndAllOnOnePage) {
  const PrintedPage page = LayOutTextPage("消費税の計算書 (2026年分)", "2026/12/31", Sections(GetParam()));
  const std::vector<Box> boxes = TextBoxes(page);
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(boxes.front().text, "消費税の計算書 (2026年分)");
  EXPECT_EQ(boxes.back().text, kPrintedPageFooter);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    EXPECT_GE(a.left, 500) << a.text;
    EXPECT_LE(a.right, 11000) << a.text;
    // Above the footer's rule at 15,800, the footer itself below it.
    if (i + 1 < boxes.size()) {
      EXPECT_LE(a.bottom, 15800) << a.text;
    }
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << a.text << " / " << b.text;
    }
  }
}

// 10 lines a section fit at the designed sizes; 40 do not and are set closer.
INSTANTIATE_TEST_SUITE_P(LinesPerSection, TextPageTest, ::testing::Values(10u, 40u));

TEST(TextPage, DesignedSizesWhileTheLinesFit) {
  const PrintedPage page = LayOutTextPage("表題", "2026/12/31", Sections(3));
  std::vector<double> sizes;
  for (const PageElement& e : page.elements())
    if (const auto* s = std::get_if<PageFontSize>(&e)) sizes.push_back(s->points);
  EXPECT_EQ(sizes, (std::vector<double>{16, 10, 11, 9, 11, 9, 11, 9, 6}));
}

}  // namespace
}  // namespace tarvelo
