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

// The whole tax an amount with tax holds at `ratePercent`, in whole yen:
// Int(amount x rate / (100 + rate)), exactly. Inline: a journal asks it for
// every line.
inline std::int64_t IncludedTax(Currency amount, Currency ratePercent) {
  const std::int64_t below = (Currency::fromInt(100) + ratePercent).raw() * Currency::kScale;
  std::int64_t above;
  if (__builtin_mul_overflow(amount.raw(), ratePercent.raw(), &above)) {
    const __int128 wide = static_cast<__int128>(amount.raw()) * ratePercent.raw();
    const auto tax = static_cast<std::int64_t>(wide / below);
    return wide % below < 0 ? tax - 1 : tax;
  }
  // A division of doubles comes within one of the quotient far sooner than
  // an integer division; the remainder then sets it right (the conversion
  // cuts towards zero, which for a negative quotient may take a second step).
  auto tax = static_cast<std::int64_t>(static_cast<double>(above) / static_cast<double>(below));
  std::int64_t rest = above - tax * below;
  while (rest < 0) {
    --tax;
    rest += below;
  }
  while (rest >= below) {
    ++tax;
    rest -= below;
  }
  return tax;
}

}  // namespace tarvelo
