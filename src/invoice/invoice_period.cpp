#include "invoice/invoice_period.h"

#include <algorithm>

#include "invoice/invoice_figures.h"

namespace tarvelo {

InvoicePeriod PeriodOf(int businessYear, int month, int closingDay) {
  const int lastDay = DaysInMonth(businessYear, month);
  const CalendarDate monthStart{businessYear, month, 1};
  if (closingDay >= kMonthEndClosing) return {monthStart, {businessYear, month, lastDay}};
  const int beforeYear = month == 1 ? businessYear - 1 : businessYear;
  const int beforeMonth = month == 1 ? 12 : month - 1;
  const CalendarDate first = closingDay < DaysInMonth(beforeYear, beforeMonth)
                                 ? CalendarDate{beforeYear, beforeMonth, closingDay + 1}
                                 : monthStart;
  return {first, {businessYear, month, std::min(closingDay, lastDay)}};
}

std::string LongDateText(const CalendarDate& date) {
  return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

}  // namespace tarvelo
