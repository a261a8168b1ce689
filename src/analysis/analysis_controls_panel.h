#pragma once
// Controls both analysis tabs share: groups of option buttons (push buttons
// that stay down while selected, one selected per group, made by
// MakeOptionButton) and the month captions.
#include <QString>

#include "platform/push_button.h"

class QButtonGroup;
class QPushButton;
class QWidget;

namespace tarvelo {

// Every button of the group unselected (which an exclusive group otherwise
// refuses), without raising a click.
void ClearOptionGroup(QButtonGroup* group);

// "１月" .. "１２月": month 1..12 in full-width digits.
QString MonthCaption(int month);

}  // namespace tarvelo
