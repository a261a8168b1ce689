#pragma once
// The figures of an invoice for one credit customer: the billing period set by
// the customer's closing day, the amount of each day billed, and the totals
// without and with tax by the customer's tax mode.
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/day_sums.h"

namespace tarvelo {

// A month-end customer closes on the last day line of the month: every day
// of the chosen month is billed, nothing of the month before.
inline constexpr int kMonthEndClosing = kDays;

// The closing day written from the third character of a credit item's
// attribute: 31 for "月末", the whole number at the start of the field for
// "25日", "20日", ... "5日" (1 .. 31). 0 when the field names no closing day
// (a cash item's "**", an empty field, a fraction, a number out of range).
int ClosingDayOf(const std::string& attr);

// Month suffix of the month before the chosen month "-1" .. "-12": "-0" (the
// previous year's December) for January.
std::string MonthBeforeSuffix(const std::string& monthSuffix);

// The month number printed for a month suffix ("-5" -> 5).
int MonthNumberOf(const std::string& monthSuffix);

// Both totals of the billed amount, as the entry display shows them.
struct ItemTotals {
  Currency withoutTax;  // 税抜合計
  Currency withTax;     // 税込合計
};

// The customer's tax in the two months an invoice bills from: the chosen
// month and the month before.
struct BillingRates {
  // One factor for both months (the rate in percent it stands for).
  BillingRates(Currency factor);  // NOLINT(google-explicit-constructor): one rate is the common case
  BillingRates(Currency chosenRate, Currency chosenFactor, Currency beforeRate, Currency beforeFactor);
  Currency chosenRate, chosenFactor;
  Currency beforeRate, beforeFactor;
};

// The billed days of one tax rate with their totals.
struct RateFigures {
  Currency rate;      // percent
  Currency total;     // the sum of the days billed at this rate
  ItemTotals totals;  // without and with tax by the tax mode
  Currency tax;       // what the two totals show as whole units, the one minus the other
};

struct InvoiceFigures {
  int closingDay = kMonthEndClosing;  // 1 .. 30, or kMonthEndClosing
  DayColumn days{};   // the amount billed for day 1 .. 31 (day 0 unused)
  Currency total;     // the sum of the billed days
  ItemTotals totals;  // without and with tax: the sums of the rates' totals
  Currency tax;       // the sum of the rates' taxes
  // One entry per rate of the period, the earlier days first: one for a
  // period at one rate, two when the month before was billed at another.
  std::vector<RateFigures> byRate;

  bool hasClosingDay() const { return closingDay < kMonthEndClosing; }
};

// Days 1 .. closingDay come from `chosen`, the days after it from `before`
// (not read for a month-end customer). Each month's days are billed at that
// month's rate; the totals of each rate follow the tax mode of `attr` as on
// the entry display, the tax rounded once per rate. At one rate the totals
// are those the entry display shows for the period's sum. Throws
// CurrencyOverflow when a sum or a total leaves the range of Currency.
InvoiceFigures BillingFigures(const DayColumn& chosen, const DayColumn& before, int closingDay,
                              const std::string& attr, const BillingRates& rates);

// An amount as a box formatted with "#,##0 " shows it and as the printed page
// reads it back: rounded to a whole number, halves away from zero.
Currency ShownWholeAmount(Currency amount);

}  // namespace tarvelo
