#pragma once
// The tax classes (税区分) of a journal line in the accountant's import
// format, built from the line's rate and, for a purchase, the share of its
// tax that may be credited; and the tax a line's amount holds. Amounts are
// written with their tax (込).
#include <cstdint>
#include <string>

#include "core/currency.h"

namespace tarvelo {

// The side of a line that carries no consumption tax (a cash or credit
// account, a tax-free item, a receipt or a payment).
inline constexpr const char* kOutsideTaxClass = "対象外";

// A taxed sale: "課税売上込10%", and at a reduced rate "課税売上込軽減8%".
std::string SalesTaxClass(Currency ratePercent, bool reduced);
// A taxed purchase or expense: "課対仕入込10%適格" from a registered seller
// (`creditShare` 100); from a seller without a registration number the share
// of the tax credited in the month of the line: "課対仕入込軽減8%区分80%", or
// "課対仕入込10%控不" when nothing is credited.
std::string PurchaseTaxClass(Currency ratePercent, bool reduced, int creditShare);

// The whole tax an amount with tax holds at one rate, in whole yen:
// Int(amount x rate / (100 + rate)), exactly, in integers only. Inline: a
// journal asks it for every line, each item at the rate of its month.
class IncludedTaxAt {
 public:
  // `ratePercent` from 0 up.
  explicit IncludedTaxAt(Currency ratePercent)
      : rate_(ratePercent.raw()),
        // amount x rate / (100 + rate) in ten-thousandths of both: the
        // quotient of raw amount x raw rate by (raw 100 + raw rate) x 10,000.
        below_((Currency::fromInt(100) + ratePercent).raw() * Currency::kScale) {}

  std::int64_t of(Currency amount) const {
    std::int64_t above;
    if (!__builtin_mul_overflow(amount.raw(), rate_, &above)) {
      // Division cuts towards zero; a negative quotient with a remainder is
      // one above its floor.
      const std::int64_t tax = above / below_;
      return above % below_ < 0 ? tax - 1 : tax;
    }
    const __int128 wide = static_cast<__int128>(amount.raw()) * rate_;
    const auto tax = static_cast<std::int64_t>(wide / below_);
    return wide % below_ < 0 ? tax - 1 : tax;
  }

 private:
  std::int64_t rate_;
  std::int64_t below_;
};

inline std::int64_t IncludedTax(Currency amount, Currency ratePercent) {
  return IncludedTaxAt(ratePercent).of(amount);
}

}  // namespace tarvelo
