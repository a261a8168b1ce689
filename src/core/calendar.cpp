/*
 * Gives month lengths under Gregorian leap years, reads a business year from a year folder's first
 * four digits, and formats a date as zero-padded year/month/day text.
 */
#include "core/calendar.h"

#include <algorithm>
#include <cstdio>

namespace tarvelo {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February of 1900 gives 28 (divisible by 100, not by 400); February of 2000 gives 29.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int BusinessYearOf(const std::string& yearFolder) {
  // Checking the four digits first means std::stoi never throws, so "2018x" gives 2018 and "18"
  // gives 0.
  if (yearFolder.size() < 4 ||
      !std::all_of(yearFolder.begin(), yearFolder.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(yearFolder.substr(0, 4));
}

std::string ShortDateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace tarvelo
