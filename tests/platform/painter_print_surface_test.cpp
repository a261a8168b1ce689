// The QPainter surface on a 300-dpi page image: twips become device pixels
// by the device's DPI, and text keeps its size in points.
#include "platform/painter_print_surface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

constexpr int kDpi = 300;

QImage Page() {
  QImage page(kDpi * 4, kDpi * 4, QImage::Format_RGB32);  // a 4-inch square
  page.setDotsPerMeterX(qRound(kDpi / 0.0254));
  page.setDotsPerMeterY(qRound(kDpi / 0.0254));
  page.fill(Qt::white);
  return page;
}

// The bounding box of everything that is not white.
QRect Ink(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(PainterPrintSurfaceTest, TextStandsAtItsTwipsAndKeepsItsPointSize) {
  QImage page = Page();
  PainterPrintSurface surface(&page);
  surface.setFontName(QString::fromUtf8("ＭＳ 明朝"));
  surface.setFontSize(20);
  surface.setCurrentX(1440);  // one inch in
  surface.setCurrentY(720);
  surface.print(QString::fromUtf8("決算書"));
  ASSERT_TRUE(surface.endDocument());

  const QRect ink = Ink(page);
  ASSERT_FALSE(ink.isNull());
  EXPECT_NEAR(ink.left(), kDpi, kDpi / 20);
  EXPECT_GE(ink.top(), kDpi / 2 - 2);
  // 20 points are 83 pixels at 300 dpi: kanji fill most of that height.
  EXPECT_GT(ink.height(), 60);
  EXPECT_LT(ink.height(), 90);
}

TEST(PainterPrintSurfaceTest, PrintEndsTheLineAndLinesLeaveThePositionAtTheirEnd) {
  QImage page = Page();
  PainterPrintSurface surface(&page);
  surface.setFontSize(12);
  surface.setCurrentX(500);
  surface.setCurrentY(1000);
  surface.print(QStringLiteral("1"));
  EXPECT_EQ(surface.currentX(), 0);
  // One line of 12 points is a little more than 240 twips.
  EXPECT_GT(surface.currentY() - 1000, 240);
  EXPECT_LT(surface.currentY() - 1000, 400);
  EXPECT_DOUBLE_EQ(surface.currentY() - 1000, surface.lineHeightTwips());

  surface.line(0, 2880, 2880, 2880);
  EXPECT_EQ(surface.currentX(), 2880);
  EXPECT_EQ(surface.currentY(), 2880);
  ASSERT_TRUE(surface.endDocument());
}

TEST(PainterPrintSurfaceTest, LinesAndRectanglesUseTheDeviceDpi) {
  QImage page = Page();
  PainterPrintSurface surface(&page);
  surface.setDrawWidth(2);
  surface.rectangle(1440, 1440, 2880, 2160);  // one inch by half an inch
  ASSERT_TRUE(surface.endDocument());

  const QRect ink = Ink(page);
  EXPECT_NEAR(ink.left(), kDpi, 2);
  EXPECT_NEAR(ink.top(), kDpi, 2);
  EXPECT_NEAR(ink.width(), kDpi, 4);
  EXPECT_NEAR(ink.height(), kDpi / 2, 4);
  // Outline only: the middle stays white.
  EXPECT_EQ(page.pixel(ink.center()), qRgb(255, 255, 255));
}

TEST(PainterPrintSurfaceTest, AWindowImageKeepsItsPhysicalSizeAndShrinksToThePage) {
  struct Case {
    int widthPixels;  // at 96 dpi
    int expectedPageWidth;
  };
  for (const Case c : {Case{192, 600}, Case{960, 4 * kDpi}}) {  // 2 inches; 10 inches shrink to 4
    QImage window(c.widthPixels, 96, QImage::Format_RGB32);
    window.fill(Qt::black);
    window.setDotsPerMeterX(qRound(96 / 0.0254));
    window.setDotsPerMeterY(qRound(96 / 0.0254));
    QImage page = Page();
    PainterPrintSurface surface(&page);
    surface.windowImage(window);
    ASSERT_TRUE(surface.endDocument());
    const QRect ink = Ink(page);
    EXPECT_NEAR(ink.width(), c.expectedPageWidth, 2) << c.widthPixels;
    EXPECT_NEAR(ink.height(), kDpi * 96 / c.widthPixels * c.expectedPageWidth / kDpi, 3) << c.widthPixels;
  }
}

}  // namespace
}  // namespace tarvelo
