#pragma once
// Positions and sizes are designed in twips (1440 per inch); these convert
// them to pixels with the screen's logical DPI.
#include <QRect>
#include <QSize>

class QWidget;

namespace tarvelo {

int TwipsToPixels(double twips);                       // horizontal and vertical alike
QRect TwipsRect(double x, double y, double w, double h);
QSize TwipsSize(double w, double h);
// Moves and sizes `w` to a rectangle given in twips.
void PlaceTwips(QWidget* w, double x, double y, double width, double height);

}  // namespace tarvelo
