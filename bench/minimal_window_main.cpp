// The yardstick of the start-up benchmark: a minimal Qt Widgets program that
// shows an empty window of the main window's size and ends once it has been
// painted (see FirstPaintProbe).
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/first_paint_probe.h"


int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  QWidget window;
  // 11550 x 7935 twips, the client area of the main window.
  window.setFixedSize(static_cast<int>(std::lround(11550 * dpi / 1440)), static_cast<int>(std::lround(7935 * dpi / 1440)));
  tarvelo::FirstPaintProbe watcher;
  window.installEventFilter(&watcher);
  window.show();
  return app.exec();
}
