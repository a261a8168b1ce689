#include "ledger/tax_rules.h"

#include <algorithm>

namespace tarvelo {

namespace {

// The reduced rate since October 2019.
constexpr std::int64_t kReducedRatePercent = 8;

// Since October 2019 the national tax is 78 % of every rate (7.8 of 10 %,
// 6.24 of 8 %) and the local consumption tax 22/78 of the national tax.
constexpr TaxSplit kTaxSplits[] = {
    {{2019, 10}, {78, 100}, {22, 78}},
};

constexpr YearMonth kInvoiceSystemStart = {2023, 10};

// The transitional credit for purchases from sellers without a registration
// number, as amended by the 2026 tax reform.
constexpr CreditShareStep kUnregisteredShares[] = {
    {{0, 1}, 100},      // before the invoice system: all of it
    {kInvoiceSystemStart, 80},  // October 2023 .. September 2026
    {{2026, 10}, 70},   // October 2026 .. September 2028
    {{2028, 10}, 50},   // October 2028 .. September 2030
    {{2030, 10}, 30},   // October 2030 .. September 2031
    {{2031, 10}, 0},    // from October 2031: nothing
};

// The 2割特例 for the returns of 2023 .. 2026; for individuals the 3割特例
// of the 2026 tax reform for 2027 and 2028.
constexpr SpecialMethodYears kSpecialMethods[] = {
    {ReturnMethod::TwentyPercent, 2023, 2026, {80, 100}},
    {ReturnMethod::ThirtyPercent, 2027, 2028, {70, 100}},
};

constexpr BusinessClass kBusinessClasses[] = {
    {1, "卸売業", 90}, {2, "小売業", 80},     {3, "製造業等", 70},
    {4, "その他", 60}, {5, "サービス業等", 50}, {6, "不動産業", 40},
};

// The last step of `steps` that has begun by `month`.
template <class Step>
const Step* StepIn(std::span<const Step> steps, YearMonth month) {
  const Step* found = nullptr;
  for (const Step& step : steps)
    if (step.from <= month) found = &step;
  return found;
}

}  // namespace

Currency DefaultReducedRate() { return Currency::fromInt(kReducedRatePercent); }

std::optional<TaxSplit> TaxSplitIn(YearMonth month) {
  const TaxSplit* split = StepIn(std::span<const TaxSplit>(kTaxSplits), month);
  if (!split) return std::nullopt;
  return *split;
}

std::span<const TaxSplit> TaxSplits() { return kTaxSplits; }

YearMonth InvoiceSystemStart() { return kInvoiceSystemStart; }

std::span<const CreditShareStep> UnregisteredCreditShares() { return kUnregisteredShares; }

int UnregisteredCreditShare(YearMonth month) {
  return StepIn(std::span<const CreditShareStep>(kUnregisteredShares), month)->percent;
}

std::span<const SpecialMethodYears> SpecialMethods() { return kSpecialMethods; }

bool MethodOpenIn(ReturnMethod method, int year) {
  if (method == ReturnMethod::General || method == ReturnMethod::Simplified) return true;
  return std::any_of(std::begin(kSpecialMethods), std::end(kSpecialMethods), [&](const SpecialMethodYears& m) {
    return m.method == method && m.firstYear <= year && year <= m.lastYear;
  });
}

std::optional<Ratio> SpecialMethodCredit(ReturnMethod method) {
  for (const SpecialMethodYears& m : kSpecialMethods)
    if (m.method == method) return m.credit;
  return std::nullopt;
}

std::span<const BusinessClass> BusinessClasses() { return kBusinessClasses; }

std::optional<BusinessClass> BusinessClassOf(int number) {
  for (const BusinessClass& c : kBusinessClasses)
    if (c.number == number) return c;
  return std::nullopt;
}

}  // namespace tarvelo
