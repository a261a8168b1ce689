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
  // values out of range and for NaN or infinity.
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

// Int(): the largest whole number not above the value (towards minus infinity).
Currency Int(Currency value);
// Int() of a double, e.g. of a quotient computed in double precision.
Currency IntOfDouble(double value);

}  // namespace tarvelo
