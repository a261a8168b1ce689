#pragma once
// The year's totals over all credit items: sales on credit with what was
// received (receivable), purchases and expenses on credit together with what
// was paid (payable). Unlike the table of one item, the previous December
// counts in these totals.
#include <optional>
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/month_table.h"

namespace tarvelo {

struct CreditSums {
  Currency amount;   // booked, tax-adjusted per item and month
  Currency settled;  // received or paid
  Currency open() const { return amount - settled; }  // throws CurrencyOverflow
};

// The credit rows (second attribute character 掛) of one loaded month file;
// each row's amount tax-adjusted on its own. Throws CurrencyOverflow.
CreditSums CreditSumsOfMonth(const MonthTable& table, const TaxRates& rates);

struct CreditTotals {
  // Empty when a file of the kinds that make it could not be read or its sums
  // left the range; `problems` then says which file and why.
  std::optional<CreditSums> receivable;  // sales
  std::optional<CreditSums> payable;     // purchases and expenses
  std::vector<std::string> problems;
};

// Reads the 39 month files (sales, purchases, expenses; months "-0" .. "-12")
// into the shared month table and adds up their credit rows. A missing file
// counts as zero. Afterwards the month table holds the expenses' December
// file as far as it could be read.
CreditTotals LoadCreditTotals(MonthTable& shared, const std::string& dataDir, const TaxRates& rates);

}  // namespace tarvelo
