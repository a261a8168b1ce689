/*
 * Reads a number at the start of shown text. The text's figures are first made half-width, Scan
 * picks out the sign, digits, comma groups and decimals, and the plain form goes to
 * ReadLeadingNumber. LeadingShownNumber ignores what follows the number, while WholeShownNumber
 * allows only blanks after it.
 */
#include "settlement/shown_number.h"

#include "core/half_width.h"
#include "core/leading_number.h"
#include "core/number_format.h"

namespace tarvelo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct Scanned {
  std::string plain;    // sign, digits and point without separators ("" when none)
  std::size_t end = 0;  // where the number ends in the half-width text
};

Scanned Scan(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  Scanned s;
  std::string plain;
  // A sign is kept even when no digit follows it; such a scan still comes back empty below.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  const std::size_t wholeBegin = i;
  while (i < text.size() && IsDigit(text[i])) plain += text[i++];
  // A separator belongs to the number only before a group of three digits.
  while (i > wholeBegin && i + 3 < text.size() && text[i] == ',' && IsDigit(text[i + 1]) &&
         IsDigit(text[i + 2]) && IsDigit(text[i + 3]) && (i + 4 >= text.size() || !IsDigit(text[i + 4]))) {
    plain.append(text, i + 1, 3);
    i += 4;
  }
  bool digits = i > wholeBegin;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j])) ++j;
    // A point is taken when there are digits on either side of it: ".5" and "3." both read, but
    // "." alone does not.
    if (j > i + 1 || digits) {
      plain.append(text, i, j - i);
      digits = digits || j > i + 1;
      i = j;
    }
  }
  if (!digits) return s;
  s.plain = std::move(plain);
  s.end = i;
  return s;
}

}  // namespace

Currency LeadingShownNumber(std::string_view text) {
  const Scanned s = Scan(HalfWidthFigures(text));
  return s.plain.empty() ? Currency() : ReadLeadingNumber(s.plain);
}

std::optional<Currency> WholeShownNumber(std::string_view text) {
  const std::string half = HalfWidthFigures(text);
  const Scanned s = Scan(half);
  if (s.plain.empty()) return std::nullopt;
  // Only spaces and tabs may follow the number: "12 " passes, "12円" does not.
  for (std::size_t i = s.end; i < half.size(); ++i)
    if (!IsBlank(half[i])) return std::nullopt;
  return ReadLeadingNumber(s.plain);
}

std::string FormatIfNumber(std::string_view text, std::string_view pattern) {
  const std::optional<Currency> value = WholeShownNumber(text);
  // Text that is not wholly a number comes back unchanged.
  return value ? Format(*value, pattern) : std::string(text);
}

}  // namespace tarvelo
