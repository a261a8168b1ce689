#pragma once
// An item's 31 day amounts of one month, their sum, and the two month totals
// the item's tax mode makes of that sum. Every view that adds up a row of
// days or shows a total without or with tax uses these.
#include <array>
#include <string>

#include "core/currency.h"
#include "ledger/kind.h"

namespace tarvelo {

// The amounts (or settled amounts) of days 1 .. 31 of one item in one month;
// day 0 is unused.
using DayColumn = std::array<Currency, kDays + 1>;

// Sum of days 1 .. 31, added in day order. Throws CurrencyOverflow when a
// partial sum leaves the range.
Currency DaySum(const DayColumn& days);

// Which of an item's two month totals is asked for.
enum class Total {
  WithoutTax,  // 税抜合計
  WithTax,     // 税込合計: what the month and year totals add up
};

// By the first character of the attribute:
//   内 (tax-inclusive): without tax Int(sum / factor), the quotient taken in
//                       double precision; with tax the sum;
//   外 (tax-exclusive): without tax the sum; with tax Int(sum x factor) as a
//                       Currency product;
//   anything else:      the sum either way.
// Only the total asked for is computed, so adding up with-tax totals never
// divides. Throws CurrencyOverflow when the result leaves the range (also for
// a quotient that is not a number, as with a factor of 0).
Currency TotalByTaxMode(Currency plainSum, const std::string& attr, Currency taxFactor, Total total);

}  // namespace tarvelo
