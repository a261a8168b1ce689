// The rates and factors of an item for the whole year, looked up once, are
// the ones of each month.
#include "ledger/tax_rates.h"

#include <gtest/gtest.h>

#include "ledger/settings.h"

namespace tarvelo {
namespace {

TEST(ItemMonthRatesAndFactors, EqualEachMonthsOwn) {
  ReducedRateSettings reduced;
  SetReducedRateFrom(reduced, 4, Currency::fromInt(5));
  reduced.items.insert({"URI", "食品"});
  const TaxRates rates(Currency::fromInt(10), TaxFactorOf(Currency::fromInt(10)), reduced);
  for (const char* kind : {"uri", "URI", "shi"}) {
    for (const char* name : {"食品", "雑貨"}) {
      const std::array<Currency, kMonths> rate = ItemMonthRates(rates, kind, name);
      const MonthFactors factor = ItemMonthFactors(rates, kind, name);
      for (int m = 0; m < kMonths; ++m) {
        EXPECT_EQ(rate[static_cast<std::size_t>(m)], rates.itemRate(kind, name, m)) << kind << name << m;
        EXPECT_EQ(factor[m], ItemTaxFactor(rates, kind, name, m)) << kind << name << m;
      }
    }
  }
  EXPECT_EQ(ItemMonthRates(rates, "uri", "食品")[3], Currency::fromInt(8));
  EXPECT_EQ(ItemMonthRates(rates, "uri", "食品")[4], Currency::fromInt(5));
  EXPECT_EQ(ItemMonthRates(rates, "shi", "食品")[4], Currency::fromInt(10));
}

}  // namespace
}  // namespace tarvelo
