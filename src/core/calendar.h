#pragma once
// Days of the calendar as the ledgers date them: the business year named by a
// year folder, the length of a month and the short date form of the files.
#include <string>

namespace tarvelo {

struct CalendarDate {
  int year = 0, month = 1, day = 1;
  bool operator==(const CalendarDate&) const = default;
};

// 28 .. 31 for `month` 1 .. 12 of `year` (Gregorian leap years).
int DaysInMonth(int year, int month);

// The business year named by the first four characters of a year folder's
// name ("2018" -> 2018); 0 when they are not four digits.
int BusinessYearOf(const std::string& yearFolder);

// "2018/05/16", the short date form of the files and lists.
std::string ShortDateText(const CalendarDate& date);

}  // namespace tarvelo
