#pragma once
// Fast reading of a number field as the writer writes it ("1050", "-300",
// "1051.05", "0.5") followed by a comma or a line end. Nearly every field of
// a data file is such a number, so the record reader tries this first;
// anything else (blanks, a thousands separator, a fifth decimal, fifteen or
// more whole digits, the last few bytes of the data) is left to the
// leading-number rule. (Eight-digits-at-a-time and branch-free variants were
// measured too and were no faster than this plain loop.)
#include <cstdint>
#include <string_view>

#include "core/currency.h"

namespace tarvelo::detail {

// The number at data[pos] when it is written plainly; then `pos` is left on
// the delimiter after it. False (and `pos` unchanged) otherwise.
inline bool ReadPlainNumber(std::string_view data, std::size_t& pos, Currency& value) {
  const char* p = data.data() + pos;
  // With this much data left, no look below runs past the end: the loops
  // stop after fifteen whole digits and after five decimals.
  if (data.size() - pos < 24) return false;
  const bool negative = *p == '-';
  p += negative;

  const char* const wholeBegin = p;
  std::uint64_t units = 0;
  for (unsigned digit; p - wholeBegin < 15 && (digit = static_cast<unsigned char>(*p - '0')) < 10; ++p)
    units = units * 10 + digit;
  // Fourteen whole digits and four decimals cannot leave the range.
  if (p == wholeBegin || p - wholeBegin > 14) return false;
  auto raw = static_cast<std::int64_t>(units) * Currency::kScale;

  if (*p == '.') {
    ++p;
    std::uint64_t fraction = 0;
    int count = 0;
    for (unsigned digit; count < 5 && (digit = static_cast<unsigned char>(p[count] - '0')) < 10; ++count)
      fraction = fraction * 10 + digit;
    if (count == 0 || count == 5) return false;  // "5." or a fifth decimal to round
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
