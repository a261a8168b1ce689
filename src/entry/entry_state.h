#pragma once
// What the entry tab remembers between the user's clicks, by the names the
// screen uses; no other tab reads it.
#include <cstdint>
#include <string>

#include "core/currency.h"
#include "entry/calculator.h"

namespace tarvelo {

// The figures of the verification calculator, kept up to date as they are typed.
struct CalculatorFigures {
  Calculator::Figures CalcFactor1{};
  Calculator::Figures CalcFactor2{};
  Calculator::Figures CalcLineAmount{};
  Currency CalcValue;
};

struct EntryState {
  // The choice of kind and day, and the sum of the chosen item's days.
  std::string EntryKind;  // "URI", "SHI", "KEI"
  std::int16_t SelDay = 0;  // 0 .. 30; day 1 until a day is clicked
  Currency SelRowTotal;

  CalculatorFigures calculator;

  // The credit settlement mode "掛処理" and the sum of the item's settled days.
  std::int16_t CreditMode = 0;
  Currency CreditRowTotal;
};

}  // namespace tarvelo
