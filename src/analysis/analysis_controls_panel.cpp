/*
 * Joins a month number in full-width digits with the month character.
 */
#include "analysis/analysis_controls_panel.h"

#include "platform/utf8.h"

namespace tarvelo {

QString MonthCaption(int month) { return FullWidthDigits(month) + Utf8("月"); }

}  // namespace tarvelo
