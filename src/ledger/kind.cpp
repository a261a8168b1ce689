#include "ledger/kind.h"

namespace tarvelo {

std::string MonthSuffix(int monthIndex) { return std::string("-").append(std::to_string(monthIndex)); }

std::string MonthFileName(const std::string& fileMonth, const std::string& fileKind) {
  return "M" + fileMonth + fileKind + ".DAT";
}

std::string CharAt(const std::string& utf8, int index) {
  std::size_t pos = 0;
  for (int i = 0; pos < utf8.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(utf8[pos]);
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
