#pragma once
// The year's figures the consumption-tax return starts from, taken from the
// books (months 1 .. 12): for each tax rate the tax-inclusive sales,
// purchases and expenses, the part of the last two bought from sellers
// without a registration number, what the general method credits of them,
// and the sales of each business class; the tax-free items apart.
// Tax-inclusive is the tax-adjusted month sum of each item at its own rate
// of the month.
#include <array>
#include <optional>
#include <vector>

#include "core/currency.h"
#include "core/fraction.h"
#include "ledger/consumption_tax_settings.h"
#include "ledger/tax_rates.h"
#include "settlement/statement.h"

namespace tarvelo {

// Sales of a class, by class number 1 .. 6; [0] holds the sales of items
// whose class is not chosen.
using ClassSales = std::array<Currency, 7>;

struct RateYear {
  Currency rate;  // percent
  Currency sales;
  Currency purchases;
  Currency expenses;
  Currency unregisteredPurchases;  // of `purchases`, bought without a registration number
  Currency unregisteredExpenses;   // of `expenses`, likewise
  // Purchases and expenses as the general method credits them: the part
  // bought without a registration number at the share of its month.
  Fraction creditable;
  ClassSales salesOfClass{};
};

struct TaxFreeYear {
  Currency sales;
  Currency purchases;
  Currency expenses;
  bool any = false;  // some tax-free item has an amount
};

struct ConsumptionTaxYear {
  int year = 0;
  std::optional<int> businessClass;  // as the settings give it
  std::vector<RateYear> rates;       // each rate with amounts, the highest first
  TaxFreeYear taxFree;
  bool anyUnregistered = false;  // some amount was bought without a registration number
};

// The figures of `year` from the books. Throws CurrencyOverflow when a sum
// leaves the range of amounts.
ConsumptionTaxYear ConsumptionTaxYearOf(const SettlementLedgers& ledgers, const TaxRates& rates,
                                        const ConsumptionTaxSettings& settings, int year);

// The months of `year` that share one credit for purchases from sellers
// without a registration number, in order.
struct ShareMonths {
  int firstMonth;
  int lastMonth;
  int percent;
};
std::vector<ShareMonths> UnregisteredShareMonths(int year);

}  // namespace tarvelo
