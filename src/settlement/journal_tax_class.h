#pragma once
// The tax classes (税区分) of a journal line in the accountant's import
// format, built from the line's rate and, for a purchase, the share of its
// tax that may be credited. Amounts are written with their tax (込).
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

}  // namespace tarvelo
