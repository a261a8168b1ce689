#pragma once
// An image of a window as it is displayed (its client area with the tab that
// is showing), carrying the screen's DPI so that a page can print it at the
// size it has on the screen.
#include <QImage>

class QWidget;

namespace tarvelo {

QImage WindowImage(QWidget* window);

}  // namespace tarvelo
