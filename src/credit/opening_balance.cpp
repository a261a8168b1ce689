#include "credit/opening_balance.h"

#include <cstdint>
#include <limits>

#include "core/error.h"
#include "entry/item_figures.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthMinus = "\uFF0D";
constexpr std::string_view kMinusSign = "\u2212";

std::string_view TrimBlanks(std::string_view s) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    if (s.starts_with(' ') || s.starts_with('\t')) {
      s.remove_prefix(1);
      trimmed = true;
    } else if (s.starts_with(kIdeographicSpace)) {
      s.remove_prefix(kIdeographicSpace.size());
      trimmed = true;
    }
    if (s.ends_with(' ') || s.ends_with('\t')) {
      s.remove_suffix(1);
      trimmed = true;
    } else if (s.ends_with(kIdeographicSpace)) {
      s.remove_suffix(kIdeographicSpace.size());
      trimmed = true;
    }
  }
  return s;
}

// The digit at the front of `s` (half-width, or full-width U+FF10 .. U+FF19),
// consumed; -1 when there is none.
int TakeDigit(std::string_view& s) {
  if (!s.empty() && s[0] >= '0' && s[0] <= '9') {
    const int digit = s[0] - '0';
    s.remove_prefix(1);
    return digit;
  }
  // U+FF10 .. U+FF19 are EF BC 90 .. EF BC 99 in UTF-8.
  if (s.size() >= 3 && s[0] == '\xEF' && s[1] == '\xBC') {
    const auto third = static_cast<unsigned char>(s[2]);
    if (third >= 0x90 && third <= 0x99) {
      s.remove_prefix(3);
      return third - 0x90;
    }
  }
  return -1;
}

bool TakeMinus(std::string_view& s) {
  for (std::string_view minus : {std::string_view("-"), kFullWidthMinus, kMinusSign}) {
    if (s.starts_with(minus)) {
      s.remove_prefix(minus.size());
      return true;
    }
  }
  return false;
}

}  // namespace

BalanceEntry ReadOpeningBalance(std::string_view typed) {
  std::string_view s = TrimBlanks(typed);
  if (s.empty()) return {std::nullopt, BalanceEntryError::Empty};
  const bool negative = TakeMinus(s);
  if (s.empty()) return {std::nullopt, BalanceEntryError::NotWholeNumber};

  constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max() / Currency::kScale;
  std::int64_t units = 0;
  bool tooLarge = false;
  while (!s.empty()) {
    const int digit = TakeDigit(s);
    if (digit < 0) return {std::nullopt, BalanceEntryError::NotWholeNumber};
    if (units > (kMaxUnits - digit) / 10)
      tooLarge = true;
    else
      units = units * 10 + digit;
  }
  if (tooLarge) return {std::nullopt, BalanceEntryError::OutOfRange};
  return {Currency::fromInt(negative ? -units : units), BalanceEntryError::None};
}

StoreResult StoreOpeningBalance(MonthTable& shared, const std::string& dataDir, const CreditItem& item,
                                Currency balance, Currency taxFactor) {
  shared.FileMonth = MonthSuffix(0);
  shared.FileKind = item.kind;
  try {
    TukiLoad(shared, dataDir, taxFactor);
  } catch (const std::exception& e) {
    return {StoreStatus::LoadFailed, {}, e.what()};
  }
  const int row = item.row;
  if (row < 1 || row > shared.RowCount || shared.ItemName[row] != item.name) return {StoreStatus::ItemMissing, {}, {}};

  StoreResult result;
  DayColumn settled{};
  try {
    result.openingAmount = TaxAdjusted(DaySum(shared.DayAmount[row]), shared.ItemAttr[row], taxFactor);
    settled[kDays] = result.openingAmount - balance;
  } catch (const CurrencyOverflow&) {
    return {StoreStatus::OutOfRange, {}, {}};
  }

  const DayColumn old = shared.DaySettled[row];
  shared.DaySettled[row] = settled;
  try {
    TukiSave(shared, dataDir);
  } catch (const std::exception& e) {
    shared.DaySettled[row] = old;
    return {StoreStatus::SaveFailed, result.openingAmount, e.what()};
  }
  return result;
}

}  // namespace tarvelo
