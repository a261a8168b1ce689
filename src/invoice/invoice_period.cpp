/*
 * Works out the dates an invoice shows: the days of a month under the Gregorian leap rule, the
 * billed period from the business year, month and closing day, and two text forms of a date.
 * PeriodOf calls DaysInMonth for both the billed month and the month before.
 */
#include "invoice/invoice_period.h"

#include <algorithm>
#include <cstdio>

#include "invoice/invoice_figures.h"

namespace tarvelo {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

InvoicePeriod PeriodOf(int businessYear, int month, int closingDay) {
  const int lastDay = DaysInMonth(businessYear, month);
  const CalendarDate monthStart{businessYear, month, 1};
  if (closingDay >= kMonthEndClosing) return {monthStart, {businessYear, month, lastDay}};
  const int beforeYear = month == 1 ? businessYear - 1 : businessYear;
  const int beforeMonth = month == 1 ? 12 : month - 1;
  // The period starts the day after the closing day only if the month before has a later day.
  // Closing 20 in May 2018 gives 2018/4/21 to 2018/5/20; closing 28 in March 2019 gives March 1,
  // because February has only 28 days.
  const CalendarDate first = closingDay < DaysInMonth(beforeYear, beforeMonth)
                                 ? CalendarDate{beforeYear, beforeMonth, closingDay + 1}
                                 : monthStart;
  // The last day is clamped to the billed month: closing 30 in February 2019 ends on February 28.
  return {first, {businessYear, month, std::min(closingDay, lastDay)}};
}

std::string LongDateText(const CalendarDate& date) {
  return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

std::string ShortDateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace tarvelo
