#pragma once
// What both analysis tabs share: groups of option buttons (made and cleared
// through platform/push_button.h) and the month captions.
#include <QString>

#include "platform/push_button.h"

namespace tarvelo {

// "１月" .. "１２月": month 1..12 in full-width digits.
QString MonthCaption(int month);

}  // namespace tarvelo
