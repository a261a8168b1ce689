#pragma once
// The year ledger: the thirteen month files (previous December .. December)
// of one kind at once, with per-item, per-day and overall year totals.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/file_set_change.h"
#include "ledger/day_sums.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"

namespace tarvelo {

// Frees what MakeZeroed allocated.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using ZeroedPtr = std::unique_ptr<T, FreeDeleter>;

// A T of all zero bytes on the heap, from calloc: the system hands out a
// large block as pages that are zero until first written, so a ledger that
// is never loaded takes no memory. For arrays of Currency (trivially copyable
// and destructible), whose zero bytes are the amount 0; such objects come
// into being in the allocated storage without a constructor.
template <class T>
ZeroedPtr<T> MakeZeroed() {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  void* p = std::calloc(1, sizeof(T));
  if (!p) throw std::bad_alloc();
  return ZeroedPtr<T>(static_cast<T*>(p));
}

struct YearLedger {
  using MonthArray = std::array<DayColumn, kMonths>;
  using RowArray = std::array<MonthArray, kMaxRows + 1>;
  // [row][month index][day]; row 0 and day 0 unused. Held on the heap: the
  // two arrays are about 650 KB together.
  ZeroedPtr<RowArray> YearAmount = MakeZeroed<RowArray>();
  ZeroedPtr<RowArray> YearSettled = MakeZeroed<RowArray>();
  std::array<Currency, kMaxRows + 1> YearItemTotal{};   // tax-adjusted, months 1..12
  MonthArray YearDayTotal{};                            // plain sums, months 1..12
  Currency YearTotal;                                   // tax-adjusted, months 1..12
  std::int16_t YearRowCount = 0;                        // rows NenSave writes
};

// What NenLoad found on disk.
struct NenLoadResult {
  bool complete = false;                 // all thirteen files were read
  int firstMissingMonth = -1;            // month index where reading stopped
  std::vector<std::string> missingFiles; // names of the kind's files that do not exist (all 13 checked)
};

// Reads the thirteen files of table.FileKind. Clears the whole ledger first.
// Each tax-exclusive row counts in the totals at its own factor of the month.
// At the first missing file: FileMissing := 1, YearRowCount := 0, and the
// remaining months stay zero. A damaged file throws FileError (the ledger and
// table are then unspecified; callers must not save them). The month table is
// left as the last file read left it (normally December).
NenLoadResult NenLoad(YearLedger& y, MonthTable& table, const std::string& dataDir,
                      const TaxRates& rates, std::int16_t& FileMissing);

// Writes rows 1 .. y.YearRowCount of table.ItemName / ItemAttr with each
// month's own amounts from the ledger into the thirteen files of
// table.FileKind, all thirteen together or none (ReplaceFilesTogether). Text
// that cannot be stored writes nothing. `alongside` are files of the year
// folder that change with the items (their settings), written in the same
// all-or-nothing change. Afterwards the month table holds the
// December rows as written. Throws on failure (SavedUnconfirmed: written,
// not confirmed).
void NenSave(const YearLedger& y, MonthTable& table, const std::string& dataDir,
             const std::vector<FileReplacement>& alongside = {});

}  // namespace tarvelo
