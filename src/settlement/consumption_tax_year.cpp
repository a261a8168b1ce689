/*
 * Sums the books into the consumption-tax figures of each rate. Each item's month amount is made
 * tax-inclusive and added by kind, and tax-free items go to a separate total. RateSums gathers one
 * rate during the pass and holds purchases and expenses from unregistered sellers apart, by the
 * credit percent of their month. The creditable fraction of each rate is formed only after every
 * month is read. UnregisteredShareMonths groups the months by that same percent.
 */
#include "settlement/consumption_tax_year.h"

#include <algorithm>
#include <map>

#include "ledger/day_sums.h"
#include "ledger/kind.h"
#include "ledger/tax_rules.h"

namespace tarvelo {

namespace {

// One rate while the books are read: the unregistered part is kept by the
// share of its month, so the exact credit is formed once at the end.
struct RateSums {
  RateYear figures;
  Currency registered;                      // purchases and expenses from registered sellers
  // Keyed by percent, so all months that share a percent are multiplied once, in a single product.
  std::map<int, Currency> unregisteredAt;  // share in percent -> amount
};

// A rate gets an entry the first time an amount at that rate is met, so entries come in order of
// first use, not of rate; the result is sorted at the end.
RateSums& SumsOf(std::vector<RateSums>& rates, Currency rate) {
  for (RateSums& r : rates)
    if (r.figures.rate == rate) return r;
  rates.push_back({});
  rates.back().figures.rate = rate;
  return rates.back();
}

}  // namespace

ConsumptionTaxYear ConsumptionTaxYearOf(const SettlementLedgers& ledgers, const TaxRates& rates,
                                        const ConsumptionTaxSettings& settings, int year) {
  ConsumptionTaxYear out;
  out.year = year;
  out.businessClass = settings.businessClass;
  // Indexed by month 1 .. 12; [0] is unused.
  std::array<int, kStatementMonths + 1> share{};
  for (int m = 1; m <= kStatementMonths; ++m) share[m] = UnregisteredCreditShare({year, m});

  std::vector<RateSums> sums;
  for (int k = 0; k < kStatementKinds; ++k) {
    const std::string kindCode = StatementKindCode(k);
    for (const KindYear::Row& row : ledgers[k].rows) {
      const bool taxFree = !IsTaxExclusive(row.attr) && !IsTaxInclusive(row.attr);
      // Only purchases and expenses can be marked unregistered; sales never are.
      const bool unregistered = k != kSalesKind && settings.isUnregistered(KeyOf(kindCode, row.name));
      // Sales of an item whose class is not chosen (or not one of the six) count in [0].
      const std::optional<int> chosen = k == kSalesKind ? settings.classOfSales(row.name) : std::nullopt;
      const int salesClass = chosen && BusinessClassOf(*chosen) ? *chosen : 0;
      const MonthFactors factors = ItemMonthFactors(rates, kindCode, row.name);
      const std::array<Currency, kMonths> rateOf = ItemMonthRates(rates, kindCode, row.name);
      for (int m = 1; m <= kStatementMonths; ++m) {
        const Currency plain = row.monthAmount[m];
        // Skipping zero months means a rate appears in the result only when some amount falls at
        // it.
        if (plain.isZero()) continue;
        const Currency amount = TotalByTaxMode(plain, row.attr, factors[m], Total::WithTax);
        if (taxFree) {
          TaxFreeYear& free = out.taxFree;
          (k == kSalesKind ? free.sales : k == kPurchasesKind ? free.purchases : free.expenses) += amount;
          free.any = true;
          continue;
        }
        // The rate is looked up per month, so an item whose rate changes within the year splits
        // across two RateYear entries.
        RateSums& at = SumsOf(sums, rateOf[static_cast<std::size_t>(m)]);
        RateYear& f = at.figures;
        if (k == kSalesKind) {
          f.sales += amount;
          f.salesOfClass[static_cast<std::size_t>(salesClass)] += amount;
          continue;
        }
        (k == kPurchasesKind ? f.purchases : f.expenses) += amount;
        if (!unregistered) {
          at.registered += amount;
          continue;
        }
        (k == kPurchasesKind ? f.unregisteredPurchases : f.unregisteredExpenses) += amount;
        // For example, 1,000 bought unregistered in a month whose share is 80 adds 1,000 to
        // unregisteredAt[80].
        at.unregisteredAt[share[m]] += amount;
        out.anyUnregistered = true;
      }
    }
  }

  for (RateSums& at : sums) {
    // Registered amounts are credited in full and each unregistered sum at its percent, kept as an
    // exact fraction. For example, 5,000 registered plus 1,000 at 80 gives 5,800.
    at.figures.creditable = Fraction::Of(at.registered);
    for (const auto& [percent, amount] : at.unregisteredAt)
      at.figures.creditable += Fraction::Of(amount) * Fraction::Of(percent, 100);
    out.rates.push_back(std::move(at.figures));
  }
  // Highest rate first, as ConsumptionTaxYear::rates promises.
  std::sort(out.rates.begin(), out.rates.end(), [](const RateYear& a, const RateYear& b) { return a.rate > b.rate; });
  return out;
}

std::vector<ShareMonths> UnregisteredShareMonths(int year) {
  std::vector<ShareMonths> spans;
  for (int m = 1; m <= kStatementMonths; ++m) {
    const int percent = UnregisteredCreditShare({year, m});
    // Consecutive months with the same percent share one span. If months 1 .. 9 had 80 and 10 ..
    // 12 had 50, the result would be {1, 9, 80} and {10, 12, 50}.
    if (!spans.empty() && spans.back().percent == percent)
      spans.back().lastMonth = m;
    else
      spans.push_back({m, m, percent});
  }
  return spans;
}

}  // namespace tarvelo
