#pragma once
// Currency: a signed 64-bit count of ten-thousandths (four decimal places).
// Sums are exact; products and conversions from double are rounded to four
// decimals, halves to even. Anything that would leave the range throws
// CurrencyOverflow instead of wrapping.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"

namespace tarvelo {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
  // A whole number of units; throws CurrencyOverflow when out of range.
  static Currency fromInt(std::int64_t units);
  // Rounded to four decimals, halves to even; throws CurrencyOverflow for
  // values out of range and for NaN or infinity. What is rounded is the
  // decimal number the double stands for (its shortest round-trip form), so
  // 0.00025 is the tie it looks like and gives 0.0002.
  static Currency fromDouble(double value);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool isZero() const { return raw_ == 0; }

  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  Currency operator-() const;
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }
  // The product rounded to four decimals, halves to even (128-bit intermediate).
  Currency operator*(Currency other) const;

  constexpr auto operator<=>(const Currency&) const = default;

 private:
  constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};

namespace detail {
[[noreturn]] void ThrowCurrencyOverflow();
}

// Sums and differences are inline: loading a year adds tens of thousands.
inline Currency Currency::operator+(Currency other) const {
  std::int64_t sum;
  if (__builtin_add_overflow(raw_, other.raw_, &sum)) detail::ThrowCurrencyOverflow();
  return Currency(sum);
}

inline Currency Currency::operator-(Currency other) const {
  std::int64_t difference;
  if (__builtin_sub_overflow(raw_, other.raw_, &difference)) detail::ThrowCurrencyOverflow();
  return Currency(difference);
}

inline Currency Currency::operator-() const { return Currency() - *this; }

// Int(): the largest whole number not above the value (towards minus infinity).
Currency Int(Currency value);

}  // namespace tarvelo
