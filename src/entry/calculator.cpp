/*
 * Turns the calculator's box texts into Currency values and computes each line's product and the
 * total, writing them into the shared arrays and value bound at construction. setFirstFigures only
 * stores the first figures and whether each fitted into Currency. recompute reads the second
 * figures and uses those stored flags, so a first figure counts only once a second figure changes.
 * Overflow never escapes: it turns into an out-of-range line or total that must not be posted.
 */
#include "entry/calculator.h"

#include "core/half_width.h"
#include "core/leading_number.h"
#include "core/number_format.h"

namespace tarvelo {

std::optional<Currency> FigureValue(std::string_view text) {
  try {
    // Full-width digits are made half-width before the leading number is read; an overflow from
    // either call becomes nullopt.
    return ReadLeadingNumber(HalfWidthFigures(text));
  } catch (const CurrencyOverflow&) {
    return std::nullopt;
  }
}

Calculator::Calculator(Figures& factor1, Figures& factor2, Figures& lineAmount, Currency& value)
    : factor1_(factor1), factor2_(factor2), lineAmount_(lineAmount), value_(value) {
  // Every line starts in range, so a recompute before any first figure is read multiplies the
  // stored values.
  factor1InRange_.fill(true);
}

void Calculator::setFirstFigures(const Texts& firstTexts) {
  for (int i = 0; i < kCalcLines; ++i) {
    const std::optional<Currency> figure = FigureValue(firstTexts[i]);
    factor1InRange_[i] = figure.has_value();
    // An out-of-range figure is stored as 0, and its flag keeps the line out of range.
    factor1_[i] = figure.value_or(Currency());
  }
}

Calculator::Display Calculator::recompute(const Texts& secondTexts) {
  Display shown;
  Currency total;
  bool totalInRange = true;
  for (int i = 0; i < kCalcLines; ++i) {
    const std::optional<Currency> second = FigureValue(secondTexts[i]);
    factor2_[i] = second.value_or(Currency());
    std::optional<Currency> line;
    // The line stays empty when either figure or the product is out of range.
    if (second && factor1InRange_[i]) {
      try {
        line = Int(factor1_[i] * factor2_[i]);
      } catch (const CurrencyOverflow&) {
      }
    }
    lineAmount_[i] = line.value_or(Currency());
    if (!line) {
      shown.lineText[i] = kOutOfRangeText;
      totalInRange = false;
      continue;
    }
    // A zero second figure leaves the label empty, but the line still adds 0 to the total.
    if (!factor2_[i].isZero()) shown.lineText[i] = Format(*line, "#,##0");
    // After the first overflow no more lines are added, but each later line still gets its text.
    if (totalInRange) {
      try {
        total += *line;
      } catch (const CurrencyOverflow&) {
        totalInRange = false;
      }
    }
  }
  totalInRange_ = totalInRange;
  value_ = totalInRange ? total : Currency();
  shown.totalText = totalInRange ? Format(total, "#,##0") : std::string(kOutOfRangeText);
  return shown;
}

}  // namespace tarvelo
