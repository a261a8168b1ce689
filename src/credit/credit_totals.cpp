/*
 * Adds up the credit rows of the sales, purchases and expenses files over all thirteen months.
 * KindCreditSums loads each file into the shared MonthTable and sums it with CreditSumsOfMonth.
 * InRange checks that the open amount fits. LoadCreditTotals merges purchases and expenses into
 * the payable side. An overflow or a damaged file becomes a problem string and an empty optional
 * instead of an exception.
 */
#include "credit/credit_totals.h"

#include "core/error.h"
#include "core/messages.h"
#include "ledger/day_sums.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

// The credit sums of one kind over its thirteen files; records a problem and
// gives nothing when a file is damaged or a sum leaves the range. `side`
// names the totals the kind goes into ("売掛", "買掛").
std::optional<CreditSums> KindCreditSums(MonthTable& shared, const std::string& dataDir, const std::string& kind,
                                         const char* side, const TaxRates& rates, std::vector<std::string>& problems) {
  CreditSums sums;
  shared.FileKind = kind;
  for (int m = 0; m < kMonths; ++m) {
    shared.FileMonth = MonthSuffix(m);
    CreditSums month;
    try {
      TukiLoad(shared, dataDir, rates);
      month = CreditSumsOfMonth(shared, rates);
    } catch (const CurrencyOverflow&) {
      // An overflow inside one file names that file.
      problems.push_back(SumOutOfRange(FileTitle(MonthFilePath(dataDir, shared.FileMonth, kind))));
      return std::nullopt;
    } catch (const Error& e) {
      // The error's own message already names the file, so it is used as it is.
      problems.push_back(e.what());
      return std::nullopt;
    }
    try {
      sums.amount += month.amount;
      sums.settled += month.settled;
    } catch (const CurrencyOverflow&) {
      // An overflow of the year's running sum names the side instead, since no single file is at
      // fault.
      problems.push_back(SumOutOfRange(side));
      return std::nullopt;
    }
  }
  return sums;
}

// `sums` when its open amount, too, is within the range.
std::optional<CreditSums> InRange(const CreditSums& sums, const char* side, std::vector<std::string>& problems) {
  try {
    // open() is called only to check the range; its value is discarded.
    sums.open();
    return sums;
  } catch (const CurrencyOverflow&) {
    problems.push_back(SumOutOfRange(side));
    return std::nullopt;
  }
}

}  // namespace

CreditSums CreditSumsOfMonth(const MonthTable& table, const TaxRates& rates) {
  CreditSums sums;
  for (int r = 1; r <= table.RowCount; ++r) {
    // Only rows whose attribute marks them as credit count.
    if (!IsCredit(table.ItemAttr[r])) continue;
    sums.amount += RowTotalWithTax(table, r, rates);
    sums.settled += DaySum(table.DaySettled[r]);
  }
  return sums;
}

CreditTotals LoadCreditTotals(MonthTable& shared, const std::string& dataDir, const TaxRates& rates) {
  CreditTotals totals;
  std::vector<std::string>& problems = totals.problems;
  if (const auto sales = KindCreditSums(shared, dataDir, "uri", "売掛", rates, problems))
    totals.receivable = InRange(*sales, "売掛", problems);

  // Both kinds are always loaded, so problems of both are reported even when one fails.
  const auto purchases = KindCreditSums(shared, dataDir, "shi", "買掛", rates, problems);
  const auto expenses = KindCreditSums(shared, dataDir, "kei", "買掛", rates, problems);
  if (purchases && expenses) {
    // Adding the two kinds can overflow before InRange runs; that case is caught below.
    try {
      totals.payable = InRange({purchases->amount + expenses->amount, purchases->settled + expenses->settled},
                               "買掛", problems);
    } catch (const CurrencyOverflow&) {
      problems.push_back(SumOutOfRange("買掛"));
    }
  }
  return totals;
}

}  // namespace tarvelo
