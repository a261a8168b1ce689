#pragma once
// Fast reading of a number field as the writer writes it ("1050", "-300",
// "1051.05", "0.5") followed by a comma or a line end. Nearly every field of
// a data file is such a number, so the record reader tries this first;
// anything else (blanks, a thousands separator, a fifth decimal, fifteen or
// more whole digits, the last few bytes of the data) is left to the
// leading-number rule.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/currency.h"

namespace tarvelo::detail {

// Up to eight decimal digits at a time (SWAR): `eight` holds the next eight
// bytes in memory order. Returns how many of them, from the first on, are
// digits, and their value in `value`.
inline int ReadDigits8(std::uint64_t eight, std::uint64_t& value) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
  constexpr std::uint64_t kThirty = 0x3030303030303030u;
  // A byte is a digit when its high nibble is 3 and stays 3 after adding 6.
  // Only a non-digit byte can carry into the next byte, and the bytes after
  // the first non-digit do not matter.
  const std::uint64_t nonDigit = ((eight & kHigh) ^ kThirty) | (((eight + 0x0606060606060606u) & kHigh) ^ kThirty);
  const int count = nonDigit == 0 ? 8 : __builtin_ctzll(nonDigit) / 8;
  if (count == 0) {
    value = 0;
    return 0;
  }
  // Shift the digits to the top; the zero bytes below act as leading zeros.
  std::uint64_t v = (eight << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0Fu;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
  v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFu;
  value = v;
  return count;
}

inline std::uint64_t Load8(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The number at data[pos] when it is written plainly; then `pos` is left on
// the delimiter after it. False (and `pos` unchanged) otherwise.
inline bool ReadPlainNumber(std::string_view data, std::size_t& pos, Currency& value) {
  static_assert(std::endian::native == std::endian::little);
  const char* p = data.data() + pos;
  // With this much data left, no look below runs past the end: at most one
  // sign, fifteen whole digits, a point and eight more bytes are looked at.
  if (data.size() - pos < 32) return false;
  const bool negative = *p == '-';
  p += negative;

  std::uint64_t units = 0;
  int whole = ReadDigits8(Load8(p), units);
  if (whole == 0) return false;
  p += whole;
  if (whole == 8) {
    for (unsigned digit; whole < 15 && (digit = static_cast<unsigned char>(*p - '0')) < 10; ++p, ++whole)
      units = units * 10 + digit;
  }
  // Fourteen whole digits and four decimals cannot leave the range.
  if (whole > 14) return false;
  auto raw = static_cast<std::int64_t>(units) * Currency::kScale;

  if (*p == '.') {
    ++p;
    std::uint64_t fraction = 0;
    const int count = ReadDigits8(Load8(p), fraction);
    if (count == 0 || count > 4) return false;  // "5." or a fifth decimal to round
    constexpr std::int64_t kDecimalScale[] = {1, 1000, 100, 10, 1};
    raw += static_cast<std::int64_t>(fraction) * kDecimalScale[count];
    p += count;
  }
  if (*p != ',' && *p != '\r' && *p != '\n') return false;
  value = Currency::fromRaw(negative ? -raw : raw);
  pos = static_cast<std::size_t>(p - data.data());
  return true;
}

}  // namespace tarvelo::detail
