#pragma once
// Fast reading of a number field as the writer writes it ("1050", "-300",
// "1051.05", "0.5") followed by a comma or a line end. Nearly every field of
// a data file is such a number, so the record reader tries this first;
// anything else (blanks, a thousands separator, a fifth decimal, fifteen or
// more whole digits, the last few bytes of the data) is left to the
// leading-number rule. Day lines of two such numbers are also read from
// masks of 64 bytes at a time (ClassifyBytes64, NotPlain, CheckedFieldValue).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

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

#if defined(__SSE2__)
// Bit i of each mask stands for byte i of a window of 64 bytes.
struct ByteMasks {
  std::uint64_t digits;
  std::uint64_t points;
  std::uint64_t commas;
  std::uint64_t minus;
  std::uint64_t returns;
  std::uint64_t feeds;
};

[[gnu::always_inline]] inline ByteMasks ClassifyBytes64(const char* p) {
  const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  const __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
  const __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
  const auto bits = [&](auto test) {
    const auto mask = [&test](__m128i v) {
      return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(test(v))));
    };
    return mask(x0) | mask(x1) << 16 | mask(x2) << 32 | mask(x3) << 48;
  };
  const auto equal = [&bits](char c) {
    return bits([c](__m128i v) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); });
  };
  // '0' .. '9' plus 0x50 are the ten smallest signed bytes, -128 .. -119.
  const std::uint64_t digits =
      bits([](__m128i v) { return _mm_cmpgt_epi8(_mm_set1_epi8(-118), _mm_add_epi8(v, _mm_set1_epi8(0x50))); });
  return ByteMasks{digits, equal('.'), equal(','), equal('-'), equal('\r'), equal('\n')};
}

#if defined(__x86_64__)
// Whether the processor has AVX2, which ClassifyBytes64Wide needs.
inline bool HasWideClassify() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

__attribute__((target("avx2"))) inline std::uint64_t WideMask(__m256i low, __m256i high) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(low))) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high))) << 32;
}

__attribute__((target("avx2"))) inline std::uint64_t WideEqual(__m256i low, __m256i high, char c) {
  const __m256i cs = _mm256_set1_epi8(c);
  return WideMask(_mm256_cmpeq_epi8(low, cs), _mm256_cmpeq_epi8(high, cs));
}

// ClassifyBytes64 in two loads of 32 bytes. Only where HasWideClassify().
__attribute__((target("avx2"))) inline ByteMasks ClassifyBytes64Wide(const char* p) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i shift = _mm256_set1_epi8(0x50);
  const __m256i limit = _mm256_set1_epi8(-118);
  const std::uint64_t digits = WideMask(_mm256_cmpgt_epi8(limit, _mm256_add_epi8(low, shift)),
                                        _mm256_cmpgt_epi8(limit, _mm256_add_epi8(high, shift)));
  return ByteMasks{digits,
                   WideEqual(low, high, '.'),
                   WideEqual(low, high, ','),
                   WideEqual(low, high, '-'),
                   WideEqual(low, high, '\r'),
                   WideEqual(low, high, '\n')};
}
#endif

// The bytes of a window that cannot stand where they are in a line of
// plainly written numbers, when bit 0 starts a field: anything but digits,
// points, commas and minus signs; a minus sign but first in its field and
// before a digit; a point but between two digits; an empty field but the
// last of a line (which reads as 0 either way); a ninth digit in a row; a
// fifth decimal; a second point in a field. What is left to check per line
// is its count of commas.
[[gnu::always_inline]] inline std::uint64_t NotPlain(const ByteMasks& m) {
  const std::uint64_t ends = m.commas | m.returns | m.feeds;
  const std::uint64_t fieldStarts = (ends << 1) | 1;
  const std::uint64_t d = m.digits;
  // Bit i of runN: the N bytes from i on are digits.
  const std::uint64_t run2 = d & (d >> 1);
  const std::uint64_t run4 = run2 & (run2 >> 2);
  const std::uint64_t run5 = run4 & (d >> 4);
  const std::uint64_t run9 = run4 & (run4 >> 4) & (d >> 8);
  const std::uint64_t afterPoints = m.points << 1;
  // Adding a bit at the start of each run of decimals carries it to the
  // byte after the run; that byte must not be another point.
  const std::uint64_t afterDecimals = (afterPoints + d) & ~d;
  return ~(d | m.points | m.commas | m.minus) | (m.minus & ~fieldStarts) | (m.minus & ~(d >> 1)) |
         (m.points & ~(d << 1)) | (m.points & ~(d >> 1)) | (fieldStarts & ends) | run9 | (run5 & afterPoints) |
         (afterDecimals & m.points);
}

// The value of the `count` (0 .. 8) digits at p, which are known to be digits.
[[gnu::always_inline]] inline std::uint64_t KnownDigits8(const char* p, int count) {
  // Shifted to the top, the zero bytes below act as leading zeros; two
  // shifts, so that no digit at all is no shift by 64 bits.
  const int half = 4 * (8 - count);
  std::uint64_t v = ((Load8(p) << half) << half) & 0x0F0F0F0F0F0F0F0Fu;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
  return (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFu;
}

// The `count` (0 .. 4) decimals at p, which are known to be digits, in
// ten-thousandths: the digits stay where they are and the missing ones count
// as zeros ("05" is 500).
[[gnu::always_inline]] inline std::uint64_t KnownDecimals4(const char* p, int count) {
  std::uint32_t four;
  std::memcpy(&four, p, 4);
  const std::uint64_t kept = four & ((std::uint64_t{1} << (8 * count)) - 1) & 0x0F0F0F0Fu;
  const std::uint64_t pairs = (kept * 10 + (kept >> 8)) & 0x00FF00FFu;
  return (pairs * 100 + (pairs >> 16)) & 0xFFFFu;
}

#if defined(__x86_64__)
// Byte shuffles that put `whole` (0 .. 8) digits and the `decimals` (0 .. 4)
// after the point that follows them where a multiply-add of 16 digits
// expects them: bytes 4 .. 11 the whole digits to the right, 12 .. 15 the
// decimals to the left; every other byte zero.
struct DigitShuffles {
  alignas(16) unsigned char control[9][5][16];
};
constexpr DigitShuffles MakeDigitShuffles() {
  DigitShuffles s{};
  for (int whole = 0; whole <= 8; ++whole) {
    for (int decimals = 0; decimals <= 4; ++decimals) {
      unsigned char* c = s.control[whole][decimals];
      for (int i = 0; i < 16; ++i) c[i] = 0x80;
      for (int k = 0; k < whole; ++k) c[12 - whole + k] = static_cast<unsigned char>(k);
      for (int k = 0; k < decimals; ++k) c[12 + k] = static_cast<unsigned char>(whole + 1 + k);
    }
  }
  return s;
}
inline constexpr DigitShuffles kDigitShuffles = MakeDigitShuffles();

// Whether the processor has what ShuffledDigits needs.
inline bool HasDigitShuffle() {
  static const bool has = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1");
  return has;
}

// In ten-thousandths, the `whole` (0 .. 8) digits at p and the `decimals`
// (0 .. 4) after the point that follows them, all known to be digits: one
// shuffle puts them in place and three multiply-adds sum them up. Reads 16
// bytes at p. Only where HasDigitShuffle().
__attribute__((target("ssse3,sse4.1"))) inline std::int64_t ShuffledDigits(const char* p, int whole, int decimals) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i control = _mm_load_si128(reinterpret_cast<const __m128i*>(kDigitShuffles.control[whole][decimals]));
  const __m128i digits = _mm_shuffle_epi8(_mm_sub_epi8(bytes, _mm_set1_epi8('0')), control);
  // Pairs, then groups of four digits (the first group is all zeros), then
  // the two numbers of eight digits each.
  const __m128i pairs = _mm_maddubs_epi16(digits, _mm_set1_epi16(0x010A));
  const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
  const __m128i eights = _mm_madd_epi16(_mm_packus_epi32(fours, fours), _mm_set1_epi32(0x00012710));
  return static_cast<std::int64_t>(_mm_cvtsi128_si32(eights)) * 100000000 + _mm_extract_epi32(eights, 1);
}
#endif

// The value of the field at bytes [begin, end) of the window (end <= 62),
// whose bytes NotPlain() has passed, so it holds at most one point, one to
// eight whole digits and at most four decimals ("1050", "-300", "1051.05").
// For other fields the value means nothing, but every look stays within 16
// bytes past the window. The digits go through ShuffledDigits when `shuffle`.
[[gnu::always_inline]] inline Currency CheckedFieldValue(const char* p, const ByteMasks& m, int begin, int end,
                                                        bool shuffle) {
  const unsigned negative = (m.minus >> begin) & 1;
  const int first = begin + static_cast<int>(negative);
  const int pointAt = std::min(std::countr_zero(m.points & (~std::uint64_t{0} << begin)), end);
  // Without a point the decimals count -1, which reads as none, as does any
  // count out of range.
  const unsigned wholeCount = static_cast<unsigned>(pointAt - first);
  const unsigned decimalCount = static_cast<unsigned>(end - pointAt - 1);
  const int whole = wholeCount <= 8 ? static_cast<int>(wholeCount) : 0;
  const int decimals = decimalCount <= 4 ? static_cast<int>(decimalCount) : 0;
  std::int64_t raw;
#if defined(__x86_64__)
  if (shuffle) {
    raw = ShuffledDigits(p + first, whole, decimals);
  } else
#endif
  {
    (void)shuffle;
    raw = static_cast<std::int64_t>(KnownDigits8(p + first, whole)) * Currency::kScale +
          static_cast<std::int64_t>(KnownDecimals4(p + pointAt + 1, decimals));
  }
  const std::int64_t sign = -static_cast<std::int64_t>(negative);
  return Currency::fromRaw((raw ^ sign) - sign);
}
#endif

}  // namespace tarvelo::detail
