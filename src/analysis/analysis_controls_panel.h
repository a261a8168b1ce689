#pragma once
// What both analysis tabs share: the month captions.
#include <QString>

namespace tarvelo {

// "１月" .. "１２月": month 1..12 in full-width digits.
QString MonthCaption(int month);

}  // namespace tarvelo
