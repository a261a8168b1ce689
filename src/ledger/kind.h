#pragma once
// Kind codes and month suffixes of the month ledger files.
#include <compare>
#include <string>

namespace tarvelo {

inline constexpr int kMaxRows = 100;   // items per kind
inline constexpr int kDays = 31;       // day lines per row
inline constexpr int kMonths = 13;     // month index 0 (previous December) .. 12

// "-0" for month index 0, "-1" .. "-12" for January .. December.
std::string MonthSuffix(int monthIndex);

// "M" & suffix & kind & ".DAT", e.g. "M-5uri.DAT" or "M-5URI.DAT".
std::string MonthFileName(const std::string& fileMonth, const std::string& fileKind);

// Attribute text tests: first character the tax mode, second the settlement.
bool IsTaxExclusive(const std::string& attr);   // starts with 外
bool IsTaxInclusive(const std::string& attr);   // starts with 内
bool IsCredit(const std::string& attr);         // second character 掛
bool IsCash(const std::string& attr);           // second character 現

// The kind code in upper case ("uri" -> "URI"), the form the settings files
// of the year folder name a kind by; any other text as it is.
std::string UpperKindCode(const std::string& kindCode);

// The month index of a month suffix: "-0" -> 0, "-5" -> 5.
int MonthIndexOf(const std::string& monthSuffix);

// An item as the settings files of the year folder name it: its kind code in
// upper case and its name exactly as the month files hold it.
struct ItemKey {
  std::string kind;  // "URI", "SHI", "KEI"
  std::string name;
  auto operator<=>(const ItemKey&) const = default;
};
// The key of an item of `kindCode` in either letter case.
ItemKey KeyOf(const std::string& kindCode, const std::string& name);

// The n-th (0-based) character of a UTF-8 text, or "" when it is shorter.
std::string CharAt(const std::string& utf8, int index);

}  // namespace tarvelo
