#pragma once
// The figures of the journal for the accountant as its file holds them:
// "1050", "-300", "1051.05" (the decimals of an amount without trailing
// zeros). A line holds its amount twice, so a figure is measured first, the
// line laid out around it, and then its digits written into both places in
// one pass. Inline: a journal writes some hundred thousand lines.
#include <cstddef>
#include <cstdint>

#include "core/currency.h"

namespace tarvelo {

class JournalFigure {
 public:
  // The widest figure: an amount of -922337203685477.5808.
  static constexpr std::size_t kMaxChars = 21;

  explicit JournalFigure(Currency amount) : JournalFigure(amount.raw(), Currency::kScale) {}
  // A whole number (a tax).
  explicit JournalFigure(std::int64_t whole) : JournalFigure(whole, 1) {}

  std::size_t size() const { return size_; }

  // Writes the figure at `at`: exactly size() bytes.
  void write(char* at) const { write(at, at); }
  // Writes the figure at `a` and at `b`.
  void write(char* a, char* b) const {
    *a = '-';
    *b = '-';
    char* endA = a + size_;
    char* endB = b + size_;
    if (decimalChars_ != 0) {
      std::uint32_t decimals = decimals_;
      for (std::size_t i = decimalChars_ - 1; i > 0; --i) {
        const char digit = static_cast<char>('0' + decimals % 10);
        *--endA = digit;
        *--endB = digit;
        decimals /= 10;
      }
      *--endA = '.';
      *--endB = '.';
    }
    // The whole part from its last two digits to its first; a sign before
    // them stays.
    std::uint64_t rest = whole_;
    while (rest >= 100) {
      const char* pair = kPairs + (rest % 100) * 2;
      rest /= 100;
      endA -= 2;
      endB -= 2;
      endA[0] = pair[0];
      endA[1] = pair[1];
      endB[0] = pair[0];
      endB[1] = pair[1];
    }
    if (rest >= 10) {
      const char* pair = kPairs + rest * 2;
      endA[-2] = pair[0];
      endA[-1] = pair[1];
      endB[-2] = pair[0];
      endB[-1] = pair[1];
    } else {
      endA[-1] = static_cast<char>('0' + rest);
      endB[-1] = static_cast<char>('0' + rest);
    }
  }

 private:
  static constexpr const char* kPairs =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

  // `raw` counts units of 1 / `scale` (10,000 or 1).
  JournalFigure(std::int64_t raw, std::int64_t scale) {
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const auto unit = static_cast<std::uint64_t>(scale);
    whole_ = magnitude / unit;
    decimals_ = static_cast<std::uint32_t>(magnitude % unit);
    // The four decimals of an amount, without those that are trailing zeros.
    if (decimals_ != 0) {
      decimalChars_ = 5;
      while (decimals_ % 10 == 0) {
        decimals_ /= 10;
        --decimalChars_;
      }
    }
    size_ = (raw < 0 ? 1 : 0) + Digits(whole_) + decimalChars_;
  }

  static std::size_t Digits(std::uint64_t value) {
    for (std::size_t digits = 1;; digits += 4, value /= 10000) {
      if (value < 10) return digits;
      if (value < 100) return digits + 1;
      if (value < 1000) return digits + 2;
      if (value < 10000) return digits + 3;
    }
  }

  std::uint64_t whole_ = 0;
  std::uint32_t decimals_ = 0;    // the kept decimals as a number: .0525 -> 525
  std::size_t decimalChars_ = 0;  // the point and the kept decimals; 0 for none
  std::size_t size_ = 0;
};

}  // namespace tarvelo
