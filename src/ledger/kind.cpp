/*
 * Builds and reads the names of month ledger files, puts kind codes into the upper-case form that
 * keys settings, and tests single characters of an item's attribute text, which CharAt finds by
 * walking UTF-8 lead bytes.
 */
#include "ledger/kind.h"

namespace tarvelo {

std::string MonthSuffix(int monthIndex) { return std::string("-").append(std::to_string(monthIndex)); }

std::string MonthFileName(const std::string& fileMonth, const std::string& fileKind) {
  return "M" + fileMonth + fileKind + ".DAT";
}

std::string UpperKindCode(const std::string& kindCode) {
  std::string upper = kindCode;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Every non-digit is skipped, so "-12" gives 1 and then 12; a suffix with no digit gives 0, the
// same as month index 0.
int MonthIndexOf(const std::string& monthSuffix) {
  int index = 0;
  for (const char c : monthSuffix)
    if (c >= '0' && c <= '9') index = index * 10 + (c - '0');
  return index;
}

ItemKey KeyOf(const std::string& kindCode, const std::string& name) { return {UpperKindCode(kindCode), name}; }

std::string CharAt(const std::string& utf8, int index) {
  std::size_t pos = 0;
  for (int i = 0; pos < utf8.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(utf8[pos]);
    // The lead byte alone sets the length. For example, in "外掛" the first character takes three
    // bytes, so index 1 starts at byte 3.
    const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i == index) return utf8.substr(pos, len);
    pos += len;
  }
  return {};
}

bool IsTaxExclusive(const std::string& attr) { return CharAt(attr, 0) == "外"; }
bool IsTaxInclusive(const std::string& attr) { return CharAt(attr, 0) == "内"; }
bool IsCredit(const std::string& attr) { return CharAt(attr, 1) == "掛"; }
bool IsCash(const std::string& attr) { return CharAt(attr, 1) == "現"; }

}  // namespace tarvelo
