#pragma once
// Figures the entry tab shows for the chosen item: its month sums, its month
// totals without and with tax by its tax mode, and its share of the month.
#include <array>
#include <string>

#include "core/currency.h"
#include "ledger/kind.h"

namespace tarvelo {

using DayColumn = std::array<Currency, kDays + 1>;  // day 0 unused

// Sum of days 1 .. 31. Throws CurrencyOverflow when it leaves the range.
Currency DaySum(const DayColumn& days);

struct ItemTotals {
  Currency withoutTax;  // 税抜合計
  Currency withTax;     // 税込合計
};

// By the first character of the attribute:
//   内 (tax-inclusive): Int(sum / factor) in double precision, and the sum;
//   外 (tax-exclusive): the sum, and Int(sum x factor) as a Currency product;
//   anything else:      the sum twice.
// Throws CurrencyOverflow when a result leaves the range.
ItemTotals ItemTotalsByTaxMode(Currency plainSum, const std::string& attr, Currency taxFactor);

// Full length of the share bar Shape4, in twips.
inline constexpr float kShareBarTwips = 4640.0f;

struct Share {
  Currency base;    // ShareBase: the month total, or 1 when it is 0
  Currency bar;     // ShareBar: the item sum, at least 1, at most `base`
  double ratio;     // the item sum / base, shown as a percentage
  float barTwips;   // width of the bar
};

// The share of an item with the plain sum `rowTotal` in a month whose
// tax-adjusted total is `monthTotal`. The figure uses the unlimited sum, the
// bar the limited one, so a negative sum shows a negative percentage and a
// bar of 1 / base of the full length.
Share ShareOfMonth(Currency rowTotal, Currency monthTotal);

}  // namespace tarvelo
