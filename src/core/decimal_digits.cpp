#include "core/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace tarvelo::detail {
namespace {

// Digit i of the concatenation whole + fraction; zero outside it.
int DigitAt(const DecimalDigits& n, long i) {
  const long wholeSize = static_cast<long>(n.whole.size());
  if (i < 0) return 0;
  if (i < wholeSize) return n.whole[static_cast<std::size_t>(i)] - '0';
  i -= wholeSize;
  if (i < static_cast<long>(n.fraction.size())) return n.fraction[static_cast<std::size_t>(i)] - '0';
  return 0;
}

long DigitCount(const DecimalDigits& n) { return static_cast<long>(n.whole.size() + n.fraction.size()); }

// How many leading digits make up the whole part of value x 10^decimals.
long KeptDigits(const DecimalDigits& n, int decimals) {
  return static_cast<long>(n.whole.size()) + static_cast<long>(n.exponent) + decimals;
}

// Whether dropping every digit from index `kept` on must round the kept part up.
bool RoundsUp(const DecimalDigits& n, long kept, Tie tie) {
  if (kept < 0) return false;  // the dropped part is below a tenth of a unit
  const int first = DigitAt(n, kept);
  if (first != 5) return first > 5;
  for (long i = kept + 1; i < DigitCount(n); ++i)
    if (DigitAt(n, i) != 0) return true;
  if (tie == Tie::AwayFromZero) return true;
  return DigitAt(n, kept - 1) % 2 == 1;  // kept = 0 reads the even digit 0
}

}  // namespace

std::optional<std::uint64_t> RoundToUnits(const DecimalDigits& number, int decimals, Tie tie,
                                          std::uint64_t limit) {
  const long kept = KeptDigits(number, decimals);
  const std::uint64_t limitTens = limit / 10;
  const auto limitLast = static_cast<int>(limit % 10);
  std::uint64_t units = 0;
  for (long i = 0; i < kept; ++i) {
    const int digit = DigitAt(number, i);
    if (units > limitTens || (units == limitTens && digit > limitLast)) return std::nullopt;
    units = units * 10 + static_cast<std::uint64_t>(digit);
  }
  if (RoundsUp(number, kept, tie)) {
    if (units == limit) return std::nullopt;
    ++units;
  }
  return units;
}

std::string RoundToDigits(const DecimalDigits& number, int decimals, Tie tie) {
  const long kept = KeptDigits(number, decimals);
  std::string digits;
  for (long i = 0; i < kept; ++i) {
    const int digit = DigitAt(number, i);
    if (digits.empty() && digit == 0) continue;
    digits.push_back(static_cast<char>('0' + digit));
  }
  if (RoundsUp(number, kept, tie)) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  return digits;
}

ShortestDecimal::ShortestDecimal(double value) {
  // Scientific notation of the shortest round trip: "d.ddde-05" or "de+02".
  const auto [end, ec] = std::to_chars(text_, text_ + sizeof text_, std::fabs(value),
                                       std::chars_format::scientific);
  (void)ec;  // 40 bytes hold every double
  const std::string_view text(text_, static_cast<std::size_t>(end - text_));
  const std::size_t e = text.find('e');
  fractionBegin_ = text[1] == '.' ? 2 : 1;
  fractionEnd_ = text[1] == '.' ? e : 1;
  std::size_t expBegin = e + 1;
  if (text[expBegin] == '+') ++expBegin;
  std::from_chars(text_ + expBegin, end, exponent_);
}

DecimalDigits ShortestDecimal::digits() const {
  return DecimalDigits{std::string_view(text_, 1),
                       std::string_view(text_ + fractionBegin_, fractionEnd_ - fractionBegin_), exponent_};
}

std::string_view UnsignedDigits(std::uint64_t value, char (&buffer)[24]) {
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace tarvelo::detail
