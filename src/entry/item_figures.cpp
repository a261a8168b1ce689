#include "entry/item_figures.h"

namespace tarvelo {

Currency DaySum(const DayColumn& days) {
  Currency sum;
  for (int d = 1; d <= kDays; ++d) sum += days[d];
  return sum;
}

ItemTotals ItemTotalsByTaxMode(Currency plainSum, const std::string& attr, Currency taxFactor) {
  // The quotient is taken to Currency before it is rounded down, as every
  // double is: 1100 / 1.1 is 999.9999999999999 in binary, and flooring that
  // double would show 999.
  if (IsTaxInclusive(attr)) return {Int(Currency::fromDouble(plainSum.toDouble() / taxFactor.toDouble())), plainSum};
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
