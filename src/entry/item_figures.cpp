/*
 * Computes an item's share of the month as a signed ratio and a clamped bar width.
 */
#include "entry/item_figures.h"

namespace tarvelo {

Share ShareOfMonth(Currency rowTotal, Currency monthTotal) {
  const Currency one = Currency::fromInt(1);
  Share share;
  share.base = monthTotal.isZero() ? one : monthTotal;
  share.bar = rowTotal <= Currency() ? one : rowTotal;
  if (share.bar > share.base) share.bar = share.base;
  share.ratio = rowTotal.toDouble() / share.base.toDouble();
  // For example, an item of 250 in a month of 1000 gives a bar of 0.25 x 4640 = 1160 twips.
  share.barTwips = static_cast<float>(share.bar.toDouble() / share.base.toDouble()) * kShareBarTwips;
  return share;
}

}  // namespace tarvelo
