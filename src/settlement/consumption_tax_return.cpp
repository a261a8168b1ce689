/*
 * Computes a year's consumption-tax return under every method in kReturnMethods. For each rate it
 * derives the tax base, the output tax and the general credit, and it adds up each business
 * class's unrounded tax for the simplified method's weighted ratio. Each open method then gets its
 * credit, and Settle turns that credit into the national tax, the local tax and the due. A last
 * pass marks the open methods with the smallest due. All sums stay in Fraction and are rounded
 * only at the steps the return names.
 */
#include "settlement/consumption_tax_return.h"

#include <algorithm>

namespace tarvelo {

namespace {

constexpr std::int64_t kTaxBaseUnit = 1000;  // 課税標準額: 1,000 yen
constexpr std::int64_t kTaxDueUnit = 100;    // 差引税額 and 地方消費税: 100 yen

Fraction Of(const Ratio& r) { return Fraction::Of(r.numerator, r.denominator); }

const Fraction kHundred = Fraction::Of(100);

// x 100 / (100 + r): the amount without its tax at rate r.
Fraction WithoutTax(Currency amount, Currency rate) {
  // For example, 11,000 at rate 10 gives 11,000 x 100 / 110 = 10,000.
  return Fraction::Of(amount) * kHundred / (kHundred + Fraction::Of(rate));
}

// The deemed-purchase ratio: the class's own with sales of one class; with
// several, the classes' ratios weighted by their tax. A class whose returns
// exceed its sales takes no part in the weighting; without any class tax the
// business class's ratio stands.
Fraction DeemedRatio(const std::vector<ClassTax>& classes, int businessClass) {
  // Example: class 1 with tax 300 at 90% and class 5 with tax 100 at 50% give (270 + 50) / 400 =
  // 80%.
  Fraction weighted, total;
  for (const ClassTax& c : classes) {
    if (c.tax.isNegative() || c.tax.isZero()) continue;
    weighted += c.tax * Fraction::Of(BusinessClassOf(c.number)->deemedPercent, 100);
    total += c.tax;
  }
  // With no positive class tax to weigh, the ratio of the chosen business class is used.
  if (total.isZero()) return Fraction::Of(BusinessClassOf(businessClass)->deemedPercent, 100);
  return weighted / total;
}

// D, L and the due of a credit against the output tax.
void Settle(MethodOutcome& m, Currency outputTax, Currency credit, const Fraction& localOfNational) {
  m.credit = credit;
  const Fraction difference = Fraction::Of(outputTax) - Fraction::Of(credit);
  // A refund keeps D exact to the yen and rounds L towards zero. A due floors both to 100 yen: O
  // 100,000 less credit 62,345 gives 37,655, so D is 37,600; at 22/78, L is 10,605.1 floored to
  // 10,600, and the due is 48,200.
  m.refund = credit > outputTax;
  if (m.refund) {
    m.national = difference.floorTo(1);
    m.local = (Fraction::Of(m.national) * localOfNational).truncated();
  } else {
    m.national = difference.floorTo(kTaxDueUnit);
    m.local = (Fraction::Of(m.national) * localOfNational).floorTo(kTaxDueUnit);
  }
  m.due = m.national + m.local;
}

}  // namespace

const MethodOutcome& ReturnFigures::outcome(ReturnMethod method) const {
  for (const MethodOutcome& m : methods)
    if (m.method == method) return m;
  // An unknown method falls back on the first outcome.
  return methods[0];
}

TaxSplit SplitOfYear(int year) {
  // The split in force in December of the year, otherwise the earliest known split.
  if (const std::optional<TaxSplit> split = TaxSplitIn({year, 12})) return *split;
  return TaxSplits().front();
}

ReturnFigures ComputeReturn(const ConsumptionTaxYear& year) {
  ReturnFigures out;
  out.year = year.year;
  out.split = SplitOfYear(year.year);
  const Fraction nationalOfRate = Of(out.split.nationalOfRate);
  const Fraction localOfNational = Of(out.split.localOfNational);

  Currency generalCredit;
  std::array<Fraction, 7> classTax;
  for (const RateYear& r : year.rates) {
    RateTax t;
    t.rate = r.rate;
    t.nationalRate = Fraction::Of(r.rate) * nationalOfRate;
    t.returnsExceedSales = r.sales < Currency();
    t.taxBase = t.returnsExceedSales ? Currency() : WithoutTax(r.sales, r.rate).floorTo(kTaxBaseUnit);
    // At rate 10 with n(r) 7.8, B = 10,000 gives T = 780.
    t.tax = (Fraction::Of(t.taxBase) * t.nationalRate / kHundred).floorTo(1);
    // Creditable 5,500 at rate 10 gives 5,500 x 7.8 / 110 = 390.
    t.generalCredit = (r.creditable * t.nationalRate / (kHundred + Fraction::Of(r.rate))).floorTo(1);
    out.outputTax += t.tax;
    generalCredit += t.generalCredit;
    // Index 0 is never used; classes run 1 .. 6 and stay unrounded until they are weighted.
    for (std::size_t c = 1; c < classTax.size(); ++c) {
      if (r.salesOfClass[c].isZero()) continue;
      classTax[c] += WithoutTax(r.salesOfClass[c], r.rate) * t.nationalRate / kHundred;
    }
    out.rates.push_back(t);
  }
  for (std::size_t c = 1; c < classTax.size(); ++c)
    if (!classTax[c].isZero()) out.classes.push_back({static_cast<int>(c), classTax[c]});
  // There is no ratio until a business class is chosen, and the simplified method then stands as
  // ClassNotChosen.
  if (year.businessClass) out.deemedRatio = DeemedRatio(out.classes, *year.businessClass);

  const Fraction output = Fraction::Of(out.outputTax);
  for (std::size_t i = 0; i < kReturnMethods.size(); ++i) {
    MethodOutcome& m = out.methods[i];
    m.method = kReturnMethods[i];
    // A closed method keeps a zero credit and zero due; the sheet leaves its cells blank.
    if (!MethodOpenIn(m.method, year.year)) {
      m.standing = MethodStanding::NotThisYear;
      continue;
    }
    Currency credit;
    if (m.method == ReturnMethod::General) {
      credit = generalCredit;
    } else if (m.method == ReturnMethod::Simplified) {
      if (!out.deemedRatio) {
        m.standing = MethodStanding::ClassNotChosen;
        continue;
      }
      credit = (output * *out.deemedRatio).floorTo(1);
    } else {
      credit = (output * Of(*SpecialMethodCredit(m.method))).floorTo(1);
    }
    Settle(m, out.outputTax, credit, localOfNational);
  }

  // The standing test comes before the dereference, so when no method is open none is marked. In a
  // tie, every open method with the least due is marked.
  std::optional<Currency> least;
  for (const MethodOutcome& m : out.methods)
    if (m.standing == MethodStanding::Open && (!least || m.due < *least)) least = m.due;
  for (MethodOutcome& m : out.methods) m.cheapest = m.standing == MethodStanding::Open && m.due == *least;
  return out;
}

}  // namespace tarvelo
