/*
 * Draws the page lazily. The first drawing call begins the painter through ensureBegun, which then
 * applies the current font and pen; endDocument ends the painter and hands over to finishDocument.
 * Font and pen changes are kept in members and passed to the painter only while it is active. A
 * failed begin is remembered in failed_, so the remaining calls of the page draw nothing;
 * endDocument reports it once and clears it, so the next page may try again.
 */
#include "platform/painter_print_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>

#include "core/messages.h"
#include "platform/fonts.h"

namespace tarvelo {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultPoints = 9;
constexpr double kScreenDpi = 96.0;
constexpr double kInchesPerMeter = 39.37007874;
}  // namespace

PainterPrintSurface::PainterPrintSurface(QPaintDevice* device)
    : device_(device), font_(JapaneseFont(QString::fromUtf8("ＭＳ 明朝"), kDefaultPoints)) {}

PainterPrintSurface::~PainterPrintSurface() {
  if (painter_.isActive()) painter_.end();
}

bool PainterPrintSurface::ensureBegun() {
  if (painter_.isActive()) return true;
  if (failed_) return false;
  if (!painter_.begin(device_)) {
    failed_ = true;
    // An error text that is already set is kept, not replaced.
    if (error_.isEmpty()) error_ = QString::fromStdString(PrintFailed(PrintFailure::CannotStart));
    return false;
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // QFont(font_, device_) measures the font at the device's resolution, so a point size becomes
  // printer pixels, not screen pixels.
  painter_.setFont(QFont(font_, device_));
  applyPen();
  return true;
}

QPointF PainterPrintSurface::toDevice(double x, double y) const {
  // Example: 1440 twips on a 600-dpi printer give 1440 x 600 / 1440 = 600 device pixels, one inch.
  return QPointF(x * device_->logicalDpiX() / kTwipsPerInch, y * device_->logicalDpiY() / kTwipsPerInch);
}

void PainterPrintSurface::applyPen() {
  QPen pen(Qt::black);
  // A width of 0 or less still draws a one-pixel line.
  pen.setWidth(std::max(1, drawWidth_));
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

void PainterPrintSurface::setFontName(const QString& family) {
  font_ = JapaneseFont(family, font_.pointSizeF());
  if (painter_.isActive()) painter_.setFont(QFont(font_, device_));
}

void PainterPrintSurface::setFontSize(double points) {
  font_.setPointSizeF(points);
  if (painter_.isActive()) painter_.setFont(QFont(font_, device_));
}

void PainterPrintSurface::setDrawWidth(int printerPixels) {
  drawWidth_ = printerPixels;
  if (painter_.isActive()) applyPen();
}

double PainterPrintSurface::lineHeightTwips() const {
  const QFontMetricsF metrics(QFont(font_, device_), device_);
  return metrics.height() * kTwipsPerInch / device_->logicalDpiY();
}

void PainterPrintSurface::print(const QString& text) {
  if (ensureBegun()) {
    const QFontMetricsF metrics(painter_.font(), device_);
    const QPointF topLeft = toDevice(currentX_, currentY_);
    // drawText takes the baseline, so the ascent is added to put the top of the text at CurrentY.
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
  }
  // The position advances even when painting could not begin, so the layout of the page still
  // moves down as it would on paper.
  currentX_ = 0;
  currentY_ += lineHeightTwips();
}

void PainterPrintSurface::line(double x1, double y1, double x2, double y2) {
  if (ensureBegun()) painter_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
  currentX_ = x2;
  currentY_ = y2;
}

void PainterPrintSurface::rectangle(double x1, double y1, double x2, double y2) {
  if (!ensureBegun()) return;
  // normalized() gives a positive size whichever two opposite corners are passed.
  painter_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

void PainterPrintSurface::windowImage(const QImage& image) {
  if (!ensureBegun() || image.isNull()) return;
  // The image keeps the physical size it had on the screen, and is scaled
  // down to the width of the printable area when it is wider.
  const double imageDpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() / kInchesPerMeter : kScreenDpi;
  const double imageDpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() / kInchesPerMeter : kScreenDpi;
  // Example: a 960-pixel image at 3780 dots per meter (about 96 dpi) is 10 inches wide, which is
  // 6000 pixels on a 600-dpi device.
  double width = image.width() / imageDpiX * device_->logicalDpiX();
  double height = image.height() / imageDpiY * device_->logicalDpiY();
  const QPointF topLeft = toDevice(currentX_, currentY_);
  const double room = device_->width() - topLeft.x();
  // With 4800 pixels of room, that 6000-pixel width becomes 4800 and the height is scaled by 0.8.
  // When room is 0 or less, the image starts at or past the right edge and keeps its own size.
  if (width > room && room > 0) {
    height *= room / width;
    width = room;
  }
  painter_.drawImage(QRectF(topLeft, QSizeF(width, height)), image);
}

bool PainterPrintSurface::endDocument() {
  currentX_ = 0;
  currentY_ = 0;
  if (failed_) {
    failed_ = false;
    return false;
  }
  // A page on which nothing was drawn never began the painter, so it counts as output without
  // calling finishDocument.
  if (!painter_.isActive()) return true;  // nothing was drawn
  if (!painter_.end()) {
    error_ = QString::fromStdString(PrintFailed(PrintFailure::CannotFinish));
    return false;
  }
  return finishDocument();
}

}  // namespace tarvelo
