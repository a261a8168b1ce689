#pragma once
// The share of the month that the entry tab shows for the chosen item: a
// figure and a bar.
#include "core/currency.h"

namespace tarvelo {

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
