#include "maintenance/tax_rate_text.h"

#include "core/error.h"
#include "core/leading_number.h"

namespace tarvelo {

namespace {

// ASCII form of the text: full-width digits and point become ASCII; any other
// non-ASCII character makes the text unreadable (returns "").
std::string AsciiForm(const std::string& utf8) {
  static const std::string kFullDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    bool matched = false;
    for (int d = 0; d < 10 && !matched; ++d) {
      if (utf8.compare(i, kFullDigits[d].size(), kFullDigits[d]) == 0) {
        out += static_cast<char>('0' + d);
        i += kFullDigits[d].size();
        matched = true;
      }
    }
    if (!matched && utf8.compare(i, 3, "．") == 0) {
      out += '.';
      i += 3;
      matched = true;
    }
    if (!matched && utf8.compare(i, 3, "　") == 0) {
      out += ' ';
      i += 3;
      matched = true;
    }
    if (!matched) return {};
  }
  return out;
}

}  // namespace

std::optional<Currency> ParseTaxRateText(const std::string& utf8) {
  const std::string text = AsciiForm(utf8);
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const std::string core = text.substr(first, last - first + 1);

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
