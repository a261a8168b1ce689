/*
 * Builds the tax-class captions of journal lines from a fixed prefix, the rate text and, for a
 * purchase, a part that says how much of its tax is credited.
 */
#include "settlement/journal_tax_class.h"

#include "core/number_format.h"

namespace tarvelo {

namespace {

constexpr int kWholeCredit = 100;

// "10%", "軽減8%", "軽減6.5%".
std::string RateText(Currency ratePercent, bool reduced) {
  return (reduced ? "軽減" : "") + Format(ratePercent, "0.##") + "%";
}

}  // namespace

std::string SalesTaxClass(Currency ratePercent, bool reduced) { return "課税売上込" + RateText(ratePercent, reduced); }

std::string PurchaseTaxClass(Currency ratePercent, bool reduced, int creditShare) {
  std::string seller;
  // A share of 100 or more reads as 適格 and 0 or below as 控不; 80 gives 区分80%.
  if (creditShare >= kWholeCredit) {
    seller = "適格";
  } else if (creditShare <= 0) {
    seller = "控不";
  } else {
    seller = "区分" + std::to_string(creditShare) + "%";
  }
  return "課対仕入込" + RateText(ratePercent, reduced) + seller;
}

}  // namespace tarvelo
