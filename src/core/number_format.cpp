/*
 * Formats a Currency or a finite double by one of a fixed table of display patterns. Each value
 * becomes a sign plus a DecimalDigits number. FormatDecimal shifts it for percentages and rounds
 * it to the pattern's maxDecimals. It then splits the digits into whole and fraction parts, trims
 * zero decimals down to minDecimals, and adds separators, sign, point, '%' and the trailing blank
 * as the pattern's flags ask.
 */
#include "core/number_format.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/decimal_digits.h"

namespace tarvelo {
namespace {

struct Pattern {
  std::string_view text;
  bool percent;        // the value times 100
  bool separators;     // thousands separators in the whole part
  bool zeroWhole;      // a whole part of zero is written as "0" (else left out)
  int maxDecimals;
  int minDecimals;     // decimals written even when they are zeros
  bool trailingBlank;
};

constexpr Pattern kPatterns[] = {
    {"#,##0 ", false, true, true, 0, 0, true},
    {"#,##0", false, true, true, 0, 0, false},
    {"#,##", false, true, false, 0, 0, false},
    {"###", false, false, false, 0, 0, false},
    {"#.##% ", true, false, false, 2, 0, true},
    {"#.#0% ", true, false, false, 2, 2, true},
    {"#.#0%", true, false, false, 2, 2, false},
    {"#.#% ", true, false, false, 1, 0, true},
    {"0.##", false, false, true, 2, 0, false},
};

// Linear search over the table; the pattern text must match exactly, including any trailing blank.
const Pattern& FindPattern(std::string_view text) {
  for (const Pattern& p : kPatterns)
    if (p.text == text) return p;
  throw std::invalid_argument("unknown number format \"" + std::string(text) + "\"");
}

std::string WithSeparators(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose count of digits from it to the end is a multiple of
    // three, so "1234567" becomes "1,234,567"; an empty string stays empty.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string FormatDecimal(bool negative, detail::DecimalDigits number, const Pattern& p) {
  if (p.percent) number.exponent += 2;
  // Rounds to maxDecimals decimals; the last maxDecimals digits are the decimals. An empty result
  // means the value rounded to zero (see the sign rule below).
  const std::string digits = detail::RoundToDigits(number, p.maxDecimals, detail::Tie::AwayFromZero);

  const auto decimals = static_cast<std::size_t>(p.maxDecimals);
  std::string whole = digits.size() > decimals ? digits.substr(0, digits.size() - decimals) : "";
  // Short digits are left-padded, so "5" with two decimals gives the fraction "05" and no whole
  // part.
  std::string fraction = digits.size() > decimals ? digits.substr(digits.size() - decimals)
                                                  : std::string(decimals - digits.size(), '0') + digits;
  while (fraction.size() > static_cast<std::size_t>(p.minDecimals) && fraction.back() == '0') fraction.pop_back();

  if (whole.empty() && p.zeroWhole) whole.assign(1, '0');
  if (p.separators) whole = WithSeparators(whole);

  std::string out;
  if (negative && !digits.empty()) out += '-';  // what rounds to zero shows no sign
  out += whole;
  // Percent patterns always write the point, so 0.5 with "#.##% " gives "50.% ".
  if (p.percent) out += "." + fraction + "%";
  else if (!fraction.empty()) out += "." + fraction;
  if (p.trailingBlank) out += ' ';
  return out;
}

}  // namespace

std::string Format(Currency value, std::string_view pattern) {
  const Pattern& p = FindPattern(pattern);
  const bool negative = value.raw() < 0;
  // Negating in unsigned arithmetic keeps the most negative raw value representable.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.raw())
                                           : static_cast<std::uint64_t>(value.raw());
  char buffer[24];
  // Exponent -4: the raw value counts ten-thousandths.
  const detail::DecimalDigits number{detail::UnsignedDigits(magnitude, buffer), {}, -4};
  return FormatDecimal(negative, number, p);
}

std::string Format(double value, std::string_view pattern) {
  const Pattern& p = FindPattern(pattern);
  if (!std::isfinite(value)) throw std::domain_error("a number to show must be finite");
  // The decimal number the double stands for is rounded, so 0.125 shows as
  // 12.5% and 0.00125 as .13%, as the user reads these values.
  const detail::ShortestDecimal decimal(value);
  return FormatDecimal(std::signbit(value), decimal.digits(), p);
}

}  // namespace tarvelo
