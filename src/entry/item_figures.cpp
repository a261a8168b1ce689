#include "entry/item_figures.h"

namespace tarvelo {

Currency DaySum(const DayColumn& days) {
  Currency sum;
  for (int d = 1; d <= kDays; ++d) sum += days[d];
  return sum;
}

ItemTotals ItemTotalsByTaxMode(Currency plainSum, const std::string& attr, Currency taxFactor) {
  if (IsTaxInclusive(attr)) return {IntOfDouble(plainSum.toDouble() / taxFactor.toDouble()), plainSum};
  if (IsTaxExclusive(attr)) return {plainSum, Int(plainSum * taxFactor)};
  return {plainSum, plainSum};
}

Share ShareOfMonth(Currency rowTotal, Currency monthTotal) {
  const Currency one = Currency::fromInt(1);
  Share share;
  share.base = monthTotal.isZero() ? one : monthTotal;
  share.bar = rowTotal <= Currency() ? one : rowTotal;
  if (share.bar > share.base) share.bar = share.base;
  share.ratio = rowTotal.toDouble() / share.base.toDouble();
  share.barTwips = static_cast<float>(share.bar.toDouble() / share.base.toDouble()) * kShareBarTwips;
  return share;
}

}  // namespace tarvelo
