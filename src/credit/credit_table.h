#pragma once
// The receivable or payable table of one credit item: for the previous
// December and each month of the year what was booked (tax-adjusted), what
// was received or paid, the month balance and the running balance, with the
// year's totals.
#include <array>
#include <string>

#include "core/currency.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"

namespace tarvelo {

// What one month file holds for the item.
struct ItemMonthSums {
  Currency amount;    // the 31 day amounts, Int(sum x factor) for a tax-exclusive item
  Currency received;  // the 31 received or paid amounts, never tax-adjusted
};

struct CreditMonth {
  Currency amount;
  Currency received;
  Currency balance;  // amount - received
  Currency running;  // the balance carried from the previous December on
};

struct CreditTable {
  std::array<CreditMonth, kMonths> month{};  // index 0 the previous December, 1 .. 12
  // Totals over January .. December; the previous December is not in them.
  Currency amountTotal;
  Currency receivedTotal;
  Currency balanceTotal;
  // The running balance at the end of the year (the total cell of its column).
  Currency runningTotal() const { return month[kMonths - 1].running; }
};

// The sums of row `row` of a loaded month table; zero when the file has no
// such row (a missing file loads with no rows). Throws CurrencyOverflow.
ItemMonthSums ItemSumsOfMonth(const MonthTable& table, int row, const TaxRates& rates);

// The table from the item's sums of the thirteen months. Throws CurrencyOverflow.
CreditTable MakeCreditTable(const std::array<ItemMonthSums, kMonths>& sums);

// Reads the thirteen month files of `kind` into the shared month table, the
// previous December first, and returns the table of row `row`. Afterwards the
// month table holds the December file with FileMonth "-12" and FileKind `kind`.
// A missing file counts as zero. Throws FileError naming a damaged file and
// CurrencyOverflow for sums beyond the range.
CreditTable LoadCreditTable(MonthTable& shared, const std::string& dataDir, const std::string& kind, int row,
                            const TaxRates& rates);

// The table after the opening balance of the previous December was set to
// `openingBalance`, its amount being `openingAmount`: the previous December
// shows that amount, received = amount - balance, and every running balance
// follows from the new start. The other months and the totals are kept.
// Throws CurrencyOverflow.
CreditTable WithOpeningBalance(const CreditTable& table, Currency openingAmount, Currency openingBalance);

}  // namespace tarvelo
