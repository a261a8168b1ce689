#include "core/currency.h"

#include <cmath>
#include <limits>

#include "core/decimal_digits.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kMaxMagnitude = static_cast<std::uint64_t>(kMaxRaw);
// The largest whole numbers whose ten-thousandths fit into 64 bits.
constexpr std::int64_t kMaxUnits = kMaxRaw / Currency::kScale;
constexpr std::int64_t kMinUnits = -kMaxUnits;

Currency FromRawChecked(__int128 raw) {
  if (raw > kMaxRaw || raw < std::numeric_limits<std::int64_t>::min()) detail::ThrowCurrencyOverflow();
  return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

// a / b for b > 0, rounded to the nearest integer, a tie to the even one.
template <class Integer>
Integer DivideHalfEven(Integer a, Integer b) {
  Integer quotient = a / b;
  const Integer remainder = a % b;  // same sign as a
  const Integer twice = 2 * (remainder < 0 ? -remainder : remainder);
  if (twice > b || (twice == b && quotient % 2 != 0)) quotient += a < 0 ? -1 : 1;
  return quotient;
}

}  // namespace

void detail::ThrowCurrencyOverflow() {
  throw CurrencyOverflow(AmountOutOfRange());
}

Currency Currency::fromInt(std::int64_t units) {
  if (units > kMaxUnits || units < kMinUnits) detail::ThrowCurrencyOverflow();
  return Currency(units * kScale);
}

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) throw CurrencyOverflow(AmountOutOfRange());
  // Round the decimal number that the double stands for (its shortest form),
  // so that 0.00025 is a tie like the user sees it, not the binary value just
  // above it.
  const detail::ShortestDecimal decimal(value);
  const bool negative = std::signbit(value);
  const std::uint64_t limit = negative ? kMaxMagnitude + 1 : kMaxMagnitude;
  const auto units = detail::RoundToUnits(decimal.digits(), 4, detail::Tie::ToEven, limit);
  if (!units) detail::ThrowCurrencyOverflow();
  return Currency(negative ? static_cast<std::int64_t>(0 - *units) : static_cast<std::int64_t>(*units));
}

Currency Currency::operator*(Currency other) const {
  // Nearly every product of amounts fits 64 bits, where dividing by the
  // scale is a multiplication; the rest take 128 bits.
  std::int64_t narrow = 0;
  if (!__builtin_mul_overflow(raw_, other.raw_, &narrow)) return Currency(DivideHalfEven<std::int64_t>(narrow, kScale));
  const __int128 product = static_cast<__int128>(raw_) * other.raw_;
  return FromRawChecked(DivideHalfEven<__int128>(product, kScale));
}

Currency Int(Currency value) {
  std::int64_t units = value.raw() / Currency::kScale;
  if (value.raw() % Currency::kScale < 0) --units;
  return Currency::fromInt(units);
}


}  // namespace tarvelo
