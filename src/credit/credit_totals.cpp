#include "credit/credit_totals.h"

#include "core/error.h"
#include "entry/item_figures.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

// The credit sums of one kind over its thirteen files; records a problem and
// gives nothing when a file is damaged or a sum leaves the range.
std::optional<CreditSums> KindCreditSums(MonthTable& shared, const std::string& dataDir, const std::string& kind,
                                         Currency taxFactor, std::vector<std::string>& problems) {
  CreditSums sums;
  shared.FileKind = kind;
  for (int m = 0; m < kMonths; ++m) {
    shared.FileMonth = MonthSuffix(m);
    try {
      TukiLoad(shared, dataDir, taxFactor);
      const CreditSums month = CreditSumsOfMonth(shared, taxFactor);
      sums.amount += month.amount;
      sums.settled += month.settled;
    } catch (const CurrencyOverflow&) {
      problems.push_back(MonthFileName(shared.FileMonth, kind) + ": 合計が扱える金額の範囲を超えています");
      return std::nullopt;
    } catch (const Error& e) {
      problems.push_back(e.what());
      return std::nullopt;
    }
  }
  return sums;
}

std::optional<CreditSums> Added(const std::optional<CreditSums>& a, const std::optional<CreditSums>& b,
                                std::vector<std::string>& problems) {
  if (!a || !b) return std::nullopt;
  try {
    CreditSums sum{a->amount + b->amount, a->settled + b->settled};
    sum.open();
    return sum;
  } catch (const CurrencyOverflow&) {
    problems.push_back("買掛の合計が扱える金額の範囲を超えています");
    return std::nullopt;
  }
}

}  // namespace

CreditSums CreditSumsOfMonth(const MonthTable& table, Currency taxFactor) {
  CreditSums sums;
  for (int r = 1; r <= table.RowCount; ++r) {
    if (!IsCredit(table.ItemAttr[r])) continue;
    sums.amount += TaxAdjusted(DaySum(table.DayAmount[r]), table.ItemAttr[r], taxFactor);
    sums.settled += DaySum(table.DaySettled[r]);
  }
  return sums;
}

CreditTotals LoadCreditTotals(MonthTable& shared, const std::string& dataDir, Currency taxFactor) {
  CreditTotals totals;
  totals.receivable = KindCreditSums(shared, dataDir, "uri", taxFactor, totals.problems);
  if (totals.receivable) {
    try {
      totals.receivable->open();
    } catch (const CurrencyOverflow&) {
      totals.problems.push_back("売掛の合計が扱える金額の範囲を超えています");
      totals.receivable.reset();
    }
  }
  const std::optional<CreditSums> purchases = KindCreditSums(shared, dataDir, "shi", taxFactor, totals.problems);
  const std::optional<CreditSums> expenses = KindCreditSums(shared, dataDir, "kei", taxFactor, totals.problems);
  totals.payable = Added(purchases, expenses, totals.problems);
  return totals;
}

}  // namespace tarvelo
