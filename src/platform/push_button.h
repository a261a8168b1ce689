#pragma once
// A command button as the screens design it: caption, place in twips, and
// optionally its background colour and font.
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

class QButtonGroup;

namespace tarvelo {

QPushButton* MakeCommandButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                               double y, double width, double height);
// A checkable button of the kind that stands for one choice of a group (a
// day, a month, a kind): while it is down it shows dark blue with white text.
QPushButton* MakeOptionButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                              double y, double width, double height);
// Every button of an exclusive group of option buttons unchecked (which the
// group otherwise refuses), without raising a click.
void ClearOptionGroup(QButtonGroup* group);
// Gives `button` a background colour of its own (the designed "graphical" look).
void SetButtonColour(QPushButton* button, const QColor& colour);

}  // namespace tarvelo
