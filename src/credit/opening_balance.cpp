#include "credit/opening_balance.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/half_width.h"
#include "core/record_writer.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

// `s` without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The lines of a file, each without its line end (CR LF or LF); nullopt when
// the last line has no line end.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};
std::optional<std::vector<LineSpan>> Lines(std::string_view bytes) {
  std::vector<LineSpan> lines;
  for (std::size_t begin = 0; begin < bytes.size();) {
    const std::size_t lf = bytes.find('\n', begin);
    if (lf == std::string_view::npos) return std::nullopt;
    const std::size_t end = (lf > begin && bytes[lf - 1] == '\r') ? lf - 1 : lf;
    lines.push_back({begin, end});
    begin = lf + 1;
  }
  return lines;
}

// Where the settled field of a day line starts: after the comma that ends the
// amount field (a quoted amount runs to its closing quote).
std::optional<std::size_t> SettledFieldStart(std::string_view line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i != std::string_view::npos && line[i] == '"') {
    i = line.find('"', i + 1);
    if (i == std::string_view::npos) return std::nullopt;
  } else {
    i = 0;
  }
  const std::size_t comma = line.find(',', i);
  if (comma == std::string_view::npos) return std::nullopt;
  return comma + 1;
}

// Whether `bytes` read as rows 1 .. RowCount of `table`: the same names,
// attributes, amounts and settled amounts, and no row more or less.
bool ReadsAs(std::string_view bytes, const MonthTable& table, const std::string& displayName) {
  std::vector<MonthRow> rows;
  try {
    rows = ParseMonthFile(bytes, displayName);
  } catch (const FileError&) {
    return false;
  }
  if (rows.size() != static_cast<std::size_t>(table.RowCount)) return false;
  for (int r = 1; r <= table.RowCount; ++r) {
    const MonthRow& read = rows[static_cast<std::size_t>(r - 1)];
    if (read.name != table.ItemName[r] || read.attr != table.ItemAttr[r]) return false;
    for (int day = 1; day <= kDays; ++day)
      if (read.amount[day] != table.DayAmount[r][day] || read.settled[day] != table.DaySettled[r][day]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WithSettledAmounts(std::string_view bytes, int rowCount, int row,
                                              const DayColumn& settled) {
  // The reader also takes fields spread over lines otherwise; only a file of
  // one row to 32 lines can be changed line by line, and only the read-back
  // of the result shows that the file is one.
  const std::optional<std::vector<LineSpan>> lines = Lines(bytes);
  if (!lines || lines->size() != static_cast<std::size_t>(rowCount) * (kDays + 1)) return std::nullopt;
  if (row < 1 || row > rowCount) return std::nullopt;

  std::string out;
  out.reserve(bytes.size() + 64);
  std::size_t copied = 0;
  for (int day = 1; day <= kDays; ++day) {
    const LineSpan line = (*lines)[static_cast<std::size_t>(row - 1) * (kDays + 1) + static_cast<std::size_t>(day)];
    const std::optional<std::size_t> start = SettledFieldStart(bytes.substr(line.begin, line.end - line.begin));
    if (!start) return std::nullopt;
    out.append(bytes.substr(copied, line.begin + *start - copied));
    out.append(EncodeNumber(settled[day]));
    copied = line.end;
  }
  out.append(bytes.substr(copied));
  return out;
}

BalanceEntry ReadOpeningBalance(std::string_view typed) {
  const std::string halfWidth = HalfWidthFigures(typed);
  std::string_view s = TrimBlanks(halfWidth);
  if (s.empty()) return {std::nullopt, BalanceEntryError::Empty};
  const bool negative = s.starts_with('-');
  if (negative) s.remove_prefix(1);
  if (s.empty()) return {std::nullopt, BalanceEntryError::NotWholeNumber};

  constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max() / Currency::kScale;
  std::int64_t units = 0;
  bool tooLarge = false;
  for (const char c : s) {
    if (c < '0' || c > '9') return {std::nullopt, BalanceEntryError::NotWholeNumber};
    const int digit = c - '0';
    if (units > (kMaxUnits - digit) / 10)
      tooLarge = true;
    else
      units = units * 10 + digit;
  }
  if (tooLarge) return {std::nullopt, BalanceEntryError::OutOfRange};
  return {Currency::fromInt(negative ? -units : units), BalanceEntryError::None};
}

StoreResult StoreOpeningBalance(MonthTable& shared, const std::string& dataDir, const CreditItem& item,
                                const CreditTable& shown, Currency balance, const TaxRates& rates) {
  shared.FileMonth = MonthSuffix(0);
  shared.FileKind = item.kind;
  // The file is read once: its bytes fill the table and are then changed in
  // place, so what is written is what was checked.
  const std::filesystem::path path = MonthFilePath(dataDir, shared.FileMonth, shared.FileKind);
  const std::string fileName = path.filename().string();
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(path);
    if (!bytes) return {StoreStatus::FileMissing, {}, {}, {}};
    LoadMonthBytes(shared, *bytes, fileName, rates);
  } catch (const std::exception& e) {
    return {StoreStatus::LoadFailed, {}, {}, e.what()};
  }
  const int row = item.row;
  if (row < 1 || row > shared.RowCount || shared.ItemName[row] != item.name)
    return {StoreStatus::ItemMissing, {}, {}, {}};

  // Everything the new balance gives is computed before anything is written:
  // a balance that would leave an amount of the table out of range is not stored.
  StoreResult result;
  DayColumn settled{};
  try {
    result.openingAmount = RowTotalWithTax(shared, row, rates);
    settled[kDays] = result.openingAmount - balance;
  } catch (const CurrencyOverflow&) {
    return {StoreStatus::OutOfRange, {}, {}, {}};
  }
  try {
    result.table = WithOpeningBalance(shown, result.openingAmount, balance);
  } catch (const CurrencyOverflow&) {
    return {StoreStatus::RunningOutOfRange, result.openingAmount, {}, {}};
  }

  const DayColumn old = shared.DaySettled[row];
  shared.DaySettled[row] = settled;
  try {
    // Only the item's settled amounts change: the file's other bytes are kept
    // as they are, in whatever number form another program wrote them. When
    // the changed bytes do not read back as the table (a file laid out on
    // other lines than the standard ones), the file is written whole from
    // the table, so that every amount survives.
    const std::optional<std::string> patched = WithSettledAmounts(*bytes, shared.RowCount, row, settled);
    if (patched && ReadsAs(*patched, shared, fileName))
      WriteWholeFile(path, *patched);
    else
      TukiSave(shared, dataDir);
  } catch (const SavedUnconfirmed& e) {
    // The new contents are in place: the balance is stored, only its
    // durability is in doubt.
    result.status = StoreStatus::SavedUnconfirmed;
    result.detail = e.what();
  } catch (const std::exception& e) {
    shared.DaySettled[row] = old;
    return {StoreStatus::SaveFailed, result.openingAmount, {}, e.what()};
  }
  return result;
}

}  // namespace tarvelo
