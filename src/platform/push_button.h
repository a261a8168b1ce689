#pragma once
// A command button as the screens design it: caption, place in twips, and
// optionally its background colour and font.
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

namespace tarvelo {

QPushButton* MakeCommandButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                               double y, double width, double height);
// A checkable button of the kind that stands for one choice of a group (a
// day, a month, a kind): while it is down it shows dark blue with white text.
QPushButton* MakeOptionButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                              double y, double width, double height);
// Gives `button` a background colour of its own (the designed "graphical" look).
void SetButtonColour(QPushButton* button, const QColor& colour);

}  // namespace tarvelo
