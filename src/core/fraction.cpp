/*
 * Implements Fraction on two __int128 parts kept in lowest terms with a positive denominator, and
 * with zero as 0/1, so the defaulted equality compares values. Of moves the sign to the numerator
 * and divides both parts by their gcd. Each operator either reduces its result again or cancels
 * crosswise first, and it sends every product and sum through Times and Plus, which throw
 * CurrencyOverflow on 128-bit overflow. The three conversions to Currency rescale by
 * Currency::kScale and go through RawChecked, which throws when the raw value leaves int64.
 */
#include "core/fraction.h"

namespace tarvelo {

namespace {

__int128 Gcd(__int128 a, __int128 b) {
  // Only `a` is made non-negative. Every caller passes a positive denominator as `b`, so the
  // result is positive, and Gcd(0, d) is d, which turns 0/d into 0/1.
  if (a < 0) a = -a;
  while (b != 0) {
    const __int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

__int128 Times(__int128 a, __int128 b) {
  __int128 product;
  if (__builtin_mul_overflow(a, b, &product)) detail::ThrowCurrencyOverflow();
  return product;
}

__int128 Plus(__int128 a, __int128 b) {
  __int128 sum;
  if (__builtin_add_overflow(a, b, &sum)) detail::ThrowCurrencyOverflow();
  return sum;
}

// The largest whole number not above a / b, for b > 0.
__int128 FloorDivide(__int128 a, __int128 b) {
  __int128 quotient = a / b;
  // Division truncates towards zero, so a negative remainder means one more step down: -7 / 2
  // gives -3 with remainder -1, so the floor is -4.
  if (a % b < 0) --quotient;
  return quotient;
}

Currency RawChecked(__int128 raw) {
  if (raw > INT64_MAX || raw < INT64_MIN) detail::ThrowCurrencyOverflow();
  return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

}  // namespace

Fraction Fraction::Of(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) detail::ThrowCurrencyOverflow();
  Fraction f;
  f.numerator_ = denominator < 0 ? -static_cast<__int128>(numerator) : numerator;
  f.denominator_ = denominator < 0 ? -static_cast<__int128>(denominator) : denominator;
  const __int128 g = Gcd(f.numerator_, f.denominator_);
  f.numerator_ /= g;
  f.denominator_ /= g;
  return f;
}

Fraction Fraction::Of(Currency amount) { return Of(amount.raw(), Currency::kScale); }

Fraction Fraction::operator+(const Fraction& other) const {
  // Over the least common denominator, so that sums of like fractions stay small.
  const __int128 g = Gcd(denominator_, other.denominator_);
  const __int128 left = other.denominator_ / g;
  Fraction f;
  // For 1/6 + 1/4, g = 2 and left = 2, so the numerator is 1·2 + 1·3 = 5 over the denominator 6·2
  // = 12.
  f.numerator_ = Plus(Times(numerator_, left), Times(other.numerator_, denominator_ / g));
  f.denominator_ = Times(denominator_, left);
  const __int128 r = Gcd(f.numerator_, f.denominator_);
  f.numerator_ /= r;
  f.denominator_ /= r;
  return f;
}

Fraction Fraction::operator-() const {
  Fraction f = *this;
  f.numerator_ = -f.numerator_;
  return f;
}

Fraction Fraction::operator-(const Fraction& other) const { return *this + -other; }

Fraction Fraction::operator*(const Fraction& other) const {
  // Crosswise in lowest terms first, so that the products stay as small as they can.
  Fraction f;
  // Returning the default 0/1 keeps zero canonical; the crosswise path could leave 0 over a
  // denominator above 1.
  if (numerator_ == 0 || other.numerator_ == 0) return f;
  const __int128 a = Gcd(numerator_, other.denominator_);
  const __int128 b = Gcd(other.numerator_, denominator_);
  // For 2/3 · 9/4, a = 2 and b = 3, so the result is 1·3 over 1·2 = 3/2, already in lowest terms.
  f.numerator_ = Times(numerator_ / a, other.numerator_ / b);
  f.denominator_ = Times(denominator_ / b, other.denominator_ / a);
  return f;
}

Fraction Fraction::operator/(const Fraction& other) const {
  if (other.numerator_ == 0) detail::ThrowCurrencyOverflow();
  Fraction inverse;
  // The sign goes to the new numerator so that the denominator stays positive.
  inverse.numerator_ = other.numerator_ < 0 ? -other.denominator_ : other.denominator_;
  inverse.denominator_ = other.numerator_ < 0 ? -other.numerator_ : other.numerator_;
  return *this * inverse;
}

std::strong_ordering Fraction::operator<=>(const Fraction& other) const {
  const Fraction difference = *this - other;
  // The denominator is positive, so the numerator's sign alone orders the two values.
  return difference.numerator_ <=> 0;
}

Currency Fraction::floorTo(std::int64_t unit) const {
  // With unit 100, the value 2469/2 gives floor(2469 / 200) = 12 units, so 1200.
  const __int128 units = FloorDivide(numerator_, Times(denominator_, unit));
  return RawChecked(Times(Times(units, unit), Currency::kScale));
}

Currency Fraction::truncated() const { return RawChecked(Times(numerator_ / denominator_, Currency::kScale)); }

Currency Fraction::rounded() const {
  const __int128 scaled = Times(numerator_, Currency::kScale);
  __int128 quotient = FloorDivide(scaled, denominator_);
  const __int128 twice = Times(2, scaled - quotient * denominator_);
  // The remainder after the floor lies in [0, denominator), and comparing twice the remainder with
  // the denominator decides the rounding. A scaled value of 5/2 gives 2 with remainder 1, a tie on
  // an even quotient, so 2 is kept; 7/2 gives 3, which is odd, so it becomes 4.
  if (twice > denominator_ || (twice == denominator_ && quotient % 2 != 0)) ++quotient;
  return RawChecked(quotient);
}

}  // namespace tarvelo
