#pragma once
// Controls both analysis tabs share: option buttons in their graphical style
// (push buttons that stay down while selected, one selected per group) and
// the month captions.
#include <QString>

class QButtonGroup;
class QPushButton;
class QWidget;

namespace tarvelo {

// A checkable button at its designed place (twips); add it to an exclusive group.
QPushButton* MakeOptionButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                              double y, double width, double height);

// Every button of the group unselected (which an exclusive group otherwise
// refuses), without raising a click.
void ClearOptionGroup(QButtonGroup* group);

// "１月" .. "１２月": month 1..12 in full-width digits.
QString MonthCaption(int month);

}  // namespace tarvelo
