#pragma once
// An exact fraction with 128-bit parts, for figures whose rules divide (the
// tax contained in a tax-inclusive amount, a share of a purchase, a weighted
// ratio): nothing is rounded until a rule says where, and then by a rounding
// named at that place. Parts that would leave 128 bits throw CurrencyOverflow.
#include <compare>
#include <cstdint>

#include "core/currency.h"

namespace tarvelo {

class Fraction {
 public:
  Fraction() = default;  // zero
  // numerator / denominator; the denominator must not be zero.
  static Fraction Of(std::int64_t numerator, std::int64_t denominator = 1);
  // The amount exactly, its four decimals included.
  static Fraction Of(Currency amount);

  Fraction operator+(const Fraction& other) const;
  Fraction operator-(const Fraction& other) const;
  Fraction operator-() const;
  Fraction operator*(const Fraction& other) const;
  // Throws CurrencyOverflow for a divisor of zero.
  Fraction operator/(const Fraction& other) const;
  Fraction& operator+=(const Fraction& other) { return *this = *this + other; }

  bool operator==(const Fraction& other) const = default;  // parts are kept in lowest terms
  std::strong_ordering operator<=>(const Fraction& other) const;

  bool isZero() const { return numerator_ == 0; }
  bool isNegative() const { return numerator_ < 0; }

  // The largest multiple of `unit` (1, 100, 1000 ...) not above the value.
  Currency floorTo(std::int64_t unit = 1) const;
  // Whole units towards zero.
  Currency truncated() const;
  // Four decimals, halves to even: a figure shown, never one computed on.
  Currency rounded() const;

 private:
  __int128 numerator_ = 0;
  __int128 denominator_ = 1;  // above zero
};

}  // namespace tarvelo
