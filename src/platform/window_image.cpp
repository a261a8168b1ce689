#include "platform/window_image.h"

#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace tarvelo {

QImage WindowImage(QWidget* window) {
  QImage image = window->grab().toImage();
  // The grab has devicePixelRatio pixels per logical pixel; the DPI stored in
  // the image lets the page keep the window's physical size.
  const double dpiX = window->logicalDpiX() * image.devicePixelRatio();
  const double dpiY = window->logicalDpiY() * image.devicePixelRatio();
  image.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
  image.setDevicePixelRatio(1.0);
  return image;
}

}  // namespace tarvelo
