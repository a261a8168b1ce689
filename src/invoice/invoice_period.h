#pragma once
// The dated period an invoice bills: for a customer closing on day C the day
// after the closing day of the month before up to day C of the billed month,
// for a month-end customer the first to the real last day of the month. The
// months of a year folder belong to its business year; January's days of the
// month before fall into the previous year's December.
#include <string>

namespace tarvelo {

struct CalendarDate {
  int year = 0, month = 1, day = 1;
  bool operator==(const CalendarDate&) const = default;
};

struct InvoicePeriod {
  CalendarDate first, last;
};

int DaysInMonth(int year, int month);

// `closingDay` 1 .. 30, or 31 (kMonthEndClosing) for a month-end customer. A
// closing day the billed month does not have closes on its last day; one the
// month before does not have leaves nothing of that month in the period.
InvoicePeriod PeriodOf(int businessYear, int month, int closingDay);

// "2018年5月16日", as the page prints it.
std::string LongDateText(const CalendarDate& date);
// "2018/05/16", as the index of the kept copies holds it.
std::string ShortDateText(const CalendarDate& date);

}  // namespace tarvelo
