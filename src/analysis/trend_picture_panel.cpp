/*
 * Builds the trend graph surface: a one-pixel black baseline and twelve month captions as child
 * widgets, plus an image that holds the bars. drawBars adds bars into the image and clear erases
 * it; both first fit the image to the widget's size. paintEvent paints white, then the image, then
 * a grey border; the child baseline and captions are drawn over that.
 */
#include "analysis/trend_picture_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "analysis/analysis_controls_panel.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace tarvelo {

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
}  // namespace

TrendPicture::TrendPicture(QWidget* parent) : QWidget(parent) {
  auto* baseline = new QFrame(this);
  baseline->setObjectName(QStringLiteral("Line16"));
  baseline->setFrameShape(QFrame::NoFrame);
  baseline->setAutoFillBackground(true);
  QPalette black = baseline->palette();
  black.setColor(QPalette::Window, Qt::black);
  baseline->setPalette(black);
  // The baseline spans 11280 twips at kTrendBaseline, the height the bars stand on.
  baseline->setGeometry(0, TwipsToPixels(kTrendBaseline), TwipsToPixels(11280), 1);

  constexpr double kCaptionLefts[12] = {150, 1096, 2042, 2988, 3934, 4880, 5826, 6772, 7718, 8664, 9610, 10560};
  const Look captionLook = Look().withFont(JapaneseFont(kPGothic, 9)).withAlign(Qt::AlignCenter);
  for (int i = 0; i < 12; ++i)
    MakeLabel(this, IndexedName("Label47", i), MonthCaption(i + 1), kCaptionLefts[i], 5280, 465, 210, captionLook);
}

void TrendPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitDrawing();
}

void TrendPicture::fitDrawing() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  // The image is in device pixels (size times the device pixel ratio), so bars stay sharp on
  // scaled screens; an unchanged size keeps the image as it is.
  if (drawing_.size() == pixels) return;
  QImage resized(pixels, QImage::Format_ARGB32_Premultiplied);
  resized.setDevicePixelRatio(ratio);
  resized.fill(Qt::transparent);
  // Bars drawn so far are copied into the new image at the top left; a shrinking surface cuts off
  // what no longer fits.
  if (!drawing_.isNull()) QPainter(&resized).drawImage(0, 0, drawing_);
  drawing_ = resized;
}

void TrendPicture::clear() {
  fitDrawing();
  drawing_.fill(Qt::transparent);
  update();
}

void TrendPicture::drawBars(const std::vector<TrendBar>& bars) {
  fitDrawing();
  QPainter painter(&drawing_);
  const int baseline = TwipsToPixels(kTrendBaseline);
  for (const TrendBar& bar : bars) {
    if (bar.height <= 0) continue;
    const int x = TwipsToPixels(bar.x);
    // A bar of less than a pixel still shows the day as a dot.
    const int top = std::min(TwipsToPixels(bar.top), baseline - 1);
    painter.fillRect(QRect(x, top, 1, baseline - top), bar.negative ? kRed : kNavy);
  }
  update();
}

void TrendPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(0, 0, drawing_);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tarvelo
