/*
 * Builds one credit item's table. LoadCreditTable loads each month file into the shared
 * MonthTable, ItemSumsOfMonth takes the item's row sums, and MakeCreditTable derives each month's
 * balance, the year's totals and the running balances. WithOpeningBalance changes only the
 * previous December and carries the running balances again.
 */
#include "credit/credit_table.h"

#include "ledger/day_sums.h"

namespace tarvelo {

namespace {

// Running balances of months 1 .. 12 from the one of the previous December.
void CarryRunningBalances(CreditTable& t) {
  // For example, balances of 100, 50 and -30 give running balances of 100, 150 and 120.
  for (int m = 1; m < kMonths; ++m) t.month[m].running = t.month[m - 1].running + t.month[m].balance;
}

}  // namespace

ItemMonthSums ItemSumsOfMonth(const MonthTable& table, int row, const TaxRates& rates) {
  // A row beyond the loaded rows gives zero sums, as for a missing file.
  if (row < 1 || row > table.RowCount) return {};
  return {RowTotalWithTax(table, row, rates), DaySum(table.DaySettled[row])};
}

CreditTable MakeCreditTable(const std::array<ItemMonthSums, kMonths>& sums) {
  CreditTable t;
  for (int m = 0; m < kMonths; ++m) {
    CreditMonth& month = t.month[m];
    month.amount = sums[m].amount;
    month.received = sums[m].received;
    month.balance = month.amount - month.received;
    // Index 0, the previous December, is left out of the year's totals.
    if (m >= 1) {
      t.amountTotal += month.amount;
      t.receivedTotal += month.received;
    }
  }
  t.balanceTotal = t.amountTotal - t.receivedTotal;
  t.month[0].running = t.month[0].balance;
  CarryRunningBalances(t);
  return t;
}

CreditTable LoadCreditTable(MonthTable& shared, const std::string& dataDir, const std::string& kind, int row,
                            const TaxRates& rates) {
  std::array<ItemMonthSums, kMonths> sums{};
  shared.FileKind = kind;
  // Months are loaded in order 0 to 12, so the shared table ends on the December file.
  for (int m = 0; m < kMonths; ++m) {
    shared.FileMonth = MonthSuffix(m);
    TukiLoad(shared, dataDir, rates);
    sums[m] = ItemSumsOfMonth(shared, row, rates);
  }
  return MakeCreditTable(sums);
}

CreditTable WithOpeningBalance(const CreditTable& table, Currency openingAmount, Currency openingBalance) {
  CreditTable t = table;
  CreditMonth& december = t.month[0];
  december.amount = openingAmount;
  // For example, an amount of 1000 and a balance of 300 give received 700; the totals exclude
  // month 0 and so stay valid.
  december.received = openingAmount - openingBalance;
  december.balance = openingBalance;
  december.running = openingBalance;
  CarryRunningBalances(t);
  return t;
}

}  // namespace tarvelo
