#include "ledger/day_sums.h"

namespace tarvelo {

Currency DaySum(const DayColumn& days) {
  Currency sum;
  for (int d = 1; d <= kDays; ++d) sum += days[d];
  return sum;
}

Currency TotalByTaxMode(Currency plainSum, const std::string& attr, Currency taxFactor, Total total) {
  if (total == Total::WithoutTax && IsTaxInclusive(attr)) {
    // The quotient is taken to Currency before it is rounded down, as every
    // double is: 1100 / 1.1 is 999.9999999999999 in binary, and flooring that
    // double would show 999.
    return Int(Currency::fromDouble(plainSum.toDouble() / taxFactor.toDouble()));
  }
  if (total == Total::WithTax && IsTaxExclusive(attr)) return Int(plainSum * taxFactor);
  return plainSum;
}

}  // namespace tarvelo
