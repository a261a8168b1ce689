// A laid-out page drawn on the recording surface: every element in the page's
// order, each text at its own place even where a line left the position
// elsewhere.
#include "platform/printed_page_drawer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/recording_print_surface.h"

namespace tarvelo {
namespace {

using Kind = RecordingPrintSurface::Kind;

TEST(PrintedPageDrawerTest, DrawsEveryElementInOrder) {
  // The page records state changes (font name, font size, draw width) as elements of their own,
  // between the texts and shapes they apply to.
  PrintedPage page;
  page.setFontName("ＭＳ 明朝");
  page.setFontSize(20);
  page.text(1000, 100, "請 求 書");
  page.setDrawWidth(2);
  page.line(500, 550, 11000, 550);
  page.setDrawWidth(1);
  page.rectangle(450, 1750, 11050, 8000);
  page.setFontSize(6);
  page.text(8500, 7860, "Printed");

  RecordingPrintSurface surface;
  DrawPrintedPage(surface, page);

  const std::vector<RecordingPrintSurface::Operation>& ops = surface.operations();
  std::vector<Kind> kinds;
  for (const auto& op : ops) kinds.push_back(op.kind);
  // Each recorded element gives exactly one operation in page order, nine in all. Each text
  // becomes a Print.
  ASSERT_EQ(kinds, (std::vector<Kind>{Kind::FontName, Kind::FontSize, Kind::Print, Kind::DrawWidth, Kind::Line,
                                      Kind::DrawWidth, Kind::Rectangle, Kind::FontSize, Kind::Print}));

  EXPECT_EQ(ops[0].text, QString::fromUtf8("ＭＳ 明朝"));
  EXPECT_EQ(ops[1].value, 20);
  EXPECT_EQ(ops[2].text, QString::fromUtf8("請 求 書"));
  // The Print carries the text's own coordinates. The drawer places each text itself rather than
  // relying on the position left by an earlier element.
  EXPECT_EQ(ops[2].x1, 1000);
  EXPECT_EQ(ops[2].y1, 100);
  EXPECT_EQ(ops[2].fontSize, 20);
  // Each shape records the draw width in force when it was drawn: 2 for the line, then 1 for the
  // rectangle after the second setDrawWidth.
  EXPECT_EQ(ops[4].drawWidth, 2);
  EXPECT_EQ(ops[4].x1, 500);
  EXPECT_EQ(ops[4].y2, 550);
  EXPECT_EQ(ops[6].drawWidth, 1);
  EXPECT_EQ(ops[6].x1, 450);
  EXPECT_EQ(ops[6].y1, 1750);
  EXPECT_EQ(ops[6].x2, 11050);
  EXPECT_EQ(ops[6].y2, 8000);
  EXPECT_EQ(ops[8].text, QStringLiteral("Printed"));
  EXPECT_EQ(ops[8].x1, 8500);
  EXPECT_EQ(ops[8].y1, 7860);
  // The last text takes the size 6 set just before it, not the 20 used for the title.
  EXPECT_EQ(ops[8].fontSize, 6);
}

}  // namespace
}  // namespace tarvelo
