/*
 * Reads a typed rate as a Currency. Full-width figures become ASCII, blanks at either end are
 * trimmed, the rest must be digits with at most one point, and the value must not exceed
 * kMaxTaxRate.
 */
#include "maintenance/tax_rate_text.h"

#include "core/error.h"
#include "core/half_width.h"
#include "core/leading_number.h"

namespace tarvelo {

std::optional<Currency> ParseTaxRateText(const std::string& utf8) {
  const std::string text = HalfWidthFigures(utf8);
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const std::string core = text.substr(first, last - first + 1);

  // A second point, a sign or an inner blank returns nullopt at once. "." alone sets no digit and
  // is refused below.
  bool digits = false;
  bool point = false;
  for (const char c : core) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  try {
    const Currency rate = ReadLeadingNumber(core);
    if (rate > Currency::fromInt(kMaxTaxRate)) return std::nullopt;
    return rate;
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace tarvelo
