/*
 * Derives the figures of a credit customer's invoice. The closing day is read from the item's
 * attribute. BillingFigures then takes the chosen month's days up to that day and the month
 * before's days after it. It splits them by rate only when there is a closing day and the two
 * rates differ. Each rate's totals and whole-unit tax are summed, with the tax rounded through the
 * display format by ShownWholeAmount.
 */
#include "invoice/invoice_figures.h"

#include <algorithm>

#include "core/leading_number.h"
#include "core/number_format.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

// The attribute from its third character on: the closing-day field.
std::string ClosingField(const std::string& attr) {
  // Sums the byte lengths of the first two characters; min keeps substr from throwing on a shorter
  // attribute.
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
  // The suffix "-5" reads as -5, so the negation gives 5.
  return static_cast<int>(-ReadLeadingNumber(monthSuffix).raw() / Currency::kScale);
}

std::string MonthBeforeSuffix(const std::string& monthSuffix) {
  return MonthSuffix(MonthNumberOf(monthSuffix) - 1);
}

BillingRates::BillingRates(Currency factor)
    : BillingRates((factor - Currency::fromInt(1)) * Currency::fromInt(100), factor,
                   (factor - Currency::fromInt(1)) * Currency::fromInt(100), factor) {}

BillingRates::BillingRates(Currency chosenRate, Currency chosenFactor, Currency beforeRate, Currency beforeFactor)
    : chosenRate(chosenRate), chosenFactor(chosenFactor), beforeRate(beforeRate), beforeFactor(beforeFactor) {}

namespace {

RateFigures RateFiguresOf(Currency rate, Currency sum, const std::string& attr, Currency factor) {
  RateFigures r{rate, sum, {}, {}};
  r.totals = {TotalByTaxMode(sum, attr, factor, Total::WithoutTax), TotalByTaxMode(sum, attr, factor, Total::WithTax)};
  // Taking the tax as the difference of the two rounded totals keeps it equal to the printed
  // figures.
  r.tax = ShownWholeAmount(r.totals.withTax) - ShownWholeAmount(r.totals.withoutTax);
  return r;
}

}  // namespace

InvoiceFigures BillingFigures(const DayColumn& chosen, const DayColumn& before, int closingDay,
                              const std::string& attr, const BillingRates& rates) {
  InvoiceFigures f;
  f.closingDay = closingDay;
  for (int d = 1; d <= kDays; ++d) f.days[d] = d <= closingDay ? chosen[d] : before[d];
  f.total = DaySum(f.days);
  if (!f.hasClosingDay() || rates.beforeRate == rates.chosenRate) {
    f.byRate.push_back(RateFiguresOf(rates.chosenRate, f.total, attr, rates.chosenFactor));
  } else {
    // The days after the closing day of the month before, then the days of
    // the chosen month, each at its month's rate.
    DayColumn earlier{}, later{};
    // With closing day 20, days 1..20 go to later and 21..31 to earlier, and the month before is
    // billed first.
    for (int d = 1; d <= kDays; ++d) (d <= closingDay ? later : earlier)[d] = f.days[d];
    f.byRate.push_back(RateFiguresOf(rates.beforeRate, DaySum(earlier), attr, rates.beforeFactor));
    f.byRate.push_back(RateFiguresOf(rates.chosenRate, DaySum(later), attr, rates.chosenFactor));
  }
  for (const RateFigures& r : f.byRate) {
    f.totals.withoutTax += r.totals.withoutTax;
    f.totals.withTax += r.totals.withTax;
    f.tax += r.tax;
  }
  return f;
}

Currency ShownWholeAmount(Currency amount) {
  // Formatting and then stripping the separators rounds as the box does: 1234.5 becomes "1,235"
  // and reads back as 1235.
  std::string digits = Format(amount, "#,##0");
  std::erase(digits, ',');
  return ReadLeadingNumber(digits);
}

}  // namespace tarvelo
