#include "invoice/invoice_figures.h"

#include <algorithm>

#include "core/leading_number.h"
#include "core/number_format.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

// The attribute from its third character on: the closing-day field.
std::string ClosingField(const std::string& attr) {
  const std::size_t skipped = CharAt(attr, 0).size() + CharAt(attr, 1).size();
  return attr.substr(std::min(skipped, attr.size()));
}

}  // namespace

int ClosingDayOf(const std::string& attr) {
  const std::string field = ClosingField(attr);
  if (field == "月末") return kMonthEndClosing;
  Currency day;
  try {
    day = ReadLeadingNumber(field);
  } catch (const CurrencyOverflow&) {
    return 0;
  }
  if (day != Int(day) || day < Currency::fromInt(1) || day > Currency::fromInt(kMonthEndClosing)) return 0;
  return static_cast<int>(day.raw() / Currency::kScale);
}

int MonthNumberOf(const std::string& monthSuffix) {
  return static_cast<int>(-ReadLeadingNumber(monthSuffix).raw() / Currency::kScale);
}

std::string MonthBeforeSuffix(const std::string& monthSuffix) {
  return MonthSuffix(MonthNumberOf(monthSuffix) - 1);
}

InvoiceFigures BillingFigures(const DayColumn& chosen, const DayColumn& before, int closingDay,
                              const std::string& attr, Currency taxFactor) {
  InvoiceFigures f;
  f.closingDay = closingDay;
  for (int d = 1; d <= kDays; ++d) f.days[d] = d <= closingDay ? chosen[d] : before[d];
  f.total = DaySum(f.days);
  f.totals = {TotalByTaxMode(f.total, attr, taxFactor, Total::WithoutTax),
              TotalByTaxMode(f.total, attr, taxFactor, Total::WithTax)};
  f.tax = ShownWholeAmount(f.totals.withTax) - ShownWholeAmount(f.totals.withoutTax);
  return f;
}

Currency ShownWholeAmount(Currency amount) {
  std::string digits = Format(amount, "#,##0");
  std::erase(digits, ',');
  return ReadLeadingNumber(digits);
}

}  // namespace tarvelo
