#pragma once
// Arithmetic of the verification calculator (検算電卓): ten lines, each the
// product of two figures, and the total that "OK" posts.
//
// The calculator works on the shared variables CalcFactor1, CalcFactor2,
// CalcLineAmount and CalcValue of the main window. A change of a first figure
// only stores the first figures; a change of a second figure recomputes every
// line and the total. A figure, a line product or a total beyond the range of
// Currency never wraps: the line and the total show kOutOfRangeText and the
// calculator reports that its total must not be posted.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

inline constexpr int kCalcLines = 10;

// Shown instead of a result that does not fit into an amount (the word a
// Japanese desk calculator uses for an overflow).
inline constexpr const char* kOutOfRangeText = "桁あふれ";

// Value of a figure box by the leading-number rule ("1,500" is 1, "12abc" is
// 12, "" is 0), full-width figures read as half-width ones ("１２" is 12), or
// nullopt when the number does not fit into Currency.
std::optional<Currency> FigureValue(std::string_view text);

class Calculator {
 public:
  using Figures = std::array<Currency, kCalcLines>;
  using Texts = std::array<std::string, kCalcLines>;

  // What the labels show after a recomputation: Label7(i) per line (empty
  // when the second figure is 0) and Label8.
  struct Display {
    Texts lineText;
    std::string totalText;
  };

  Calculator(Figures& factor1, Figures& factor2, Figures& lineAmount, Currency& value);

  // Change of any first figure: every line's first figure is read again.
  // Nothing is recomputed.
  void setFirstFigures(const Texts& firstTexts);

  // Change of any second figure: reads every second figure and recomputes
  // each line as Int(first x second) and the total.
  Display recompute(const Texts& secondTexts);

  // False when the last recomputation met a figure, a product or a total
  // beyond the range of Currency; the total is then 0 and must not be posted.
  bool totalInRange() const { return totalInRange_; }

 private:
  Figures& factor1_;
  Figures& factor2_;
  Figures& lineAmount_;
  Currency& value_;
  std::array<bool, kCalcLines> factor1InRange_;
  bool totalInRange_ = true;
};

}  // namespace tarvelo
