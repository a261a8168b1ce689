/*
 * Reads the leading number of a text, either as Currency or as a double. Scan skips blanks and
 * takes an optional sign, the whole digits and the fraction digits, and it keeps the span it
 * consumed for messages. Both readers work on those pieces; the Currency reader goes through
 * detail::RoundToUnits with four decimals and ties to even.
 */
#include "core/leading_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/decimal_digits.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct LeadingNumber {
  bool negative = false;
  std::string_view text;  // sign, digits and point as they stand (for messages)
  detail::DecimalDigits digits;
};

LeadingNumber Scan(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t begin = i;
  LeadingNumber number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    number.negative = text[i] == '-';
    ++i;
  }
  const std::size_t wholeBegin = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  number.digits.whole = text.substr(wholeBegin, i - wholeBegin);
  // The point is consumed even when no digits follow it: "12." reads as whole "12" with an empty
  // fraction.
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionBegin = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    number.digits.fraction = text.substr(fractionBegin, i - fractionBegin);
  }
  number.text = text.substr(begin, i - begin);
  return number;
}

}  // namespace

Currency ReadLeadingNumber(std::string_view text) {
  const LeadingNumber number = Scan(text);
  constexpr auto kMaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // A negative number may reach one unit further, so INT64_MIN can be read; the 0 - *units below
  // then wraps in unsigned arithmetic to exactly that value.
  const std::uint64_t limit = number.negative ? kMaxMagnitude + 1 : kMaxMagnitude;
  const auto units = detail::RoundToUnits(number.digits, 4, detail::Tie::ToEven, limit);
  if (!units) {
    // The shown text is cut at 40 bytes. It holds only an ASCII sign, digits and a point, so no
    // character is split.
    constexpr std::size_t kShown = 40;
    const std::string shown = number.text.size() > kShown
                                  ? std::string(number.text.substr(0, kShown)) + "…"
                                  : std::string(number.text);
    throw CurrencyOverflow(NumberOutOfRange(shown));
  }
  return Currency::fromRaw(number.negative ? static_cast<std::int64_t>(0 - *units)
                                           : static_cast<std::int64_t>(*units));
}

double ReadLeadingNumberAsDouble(std::string_view text) {
  const LeadingNumber number = Scan(text);
  // Blanks, a bare sign or a bare point all read as 0.
  if (number.digits.whole.empty() && number.digits.fraction.empty()) return 0.0;
  // from_chars, unlike strtod, does not depend on the C locale's decimal point.
  std::string plain(number.digits.whole);
  plain += '.';
  plain += number.digits.fraction;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // An out-of-range result with only zeros before the point is an underflow and reads as 0; any
    // other out-of-range result is too large and reads as infinity.
    const bool tiny = number.digits.whole.find_first_not_of('0') == std::string_view::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return number.negative ? -value : value;
}

}  // namespace tarvelo
