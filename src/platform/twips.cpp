#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tarvelo {

namespace {
constexpr double kTwipsPerInch = 1440.0;

// The logical DPI of the primary screen (96 on an unscaled desktop). Logical,
// not physical: the designed layout must keep its proportions to the fonts,
// which Qt sizes by the logical DPI too.
double LogicalDpi() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const double dpi = screen->logicalDotsPerInchY();
    if (dpi > 0) return dpi;
  }
  return 96.0;
}
}  // namespace

int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

QRect TwipsRect(double x, double y, double w, double h) {
  // Both edges are rounded separately, so neighbouring controls designed to
  // touch still touch after the conversion.
  const int left = TwipsToPixels(x);
  const int top = TwipsToPixels(y);
  return QRect(left, top, TwipsToPixels(x + w) - left, TwipsToPixels(y + h) - top);
}

QSize TwipsSize(double w, double h) { return QSize(TwipsToPixels(w), TwipsToPixels(h)); }

void PlaceTwips(QWidget* w, double x, double y, double width, double height) {
  w->setGeometry(TwipsRect(x, y, width, height));
}

}  // namespace tarvelo
