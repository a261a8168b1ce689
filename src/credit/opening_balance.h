#pragma once
// The opening balance of a credit item: what was still open from the
// previous year's December. It is stored in the "-0" month file of the kind
// by rewriting the item's received or paid amounts of that month, so that its
// amount minus them equals the balance: days 1 .. 30 become 0, day 31 holds
// the whole difference. Nothing else of the file changes.
//
// A file is changed line by line where its layout allows it, so that the
// other rows keep their bytes; the changed bytes are read back before they
// are written, and when they do not read as the intended rows the file is
// written whole in the standard layout instead.
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "credit/credit_table.h"
#include "ledger/day_sums.h"
#include "ledger/month_table.h"

namespace tarvelo {

enum class BalanceEntryError {
  None,
  Empty,           // nothing but blanks was typed
  NotWholeNumber,  // a fraction, a separator, a sign in the wrong place, any other character
  OutOfRange,      // more digits than an amount can hold
};

struct BalanceEntry {
  std::optional<Currency> value;
  BalanceEntryError error = BalanceEntryError::None;
};

// Reads a typed opening balance: a whole number with an optional leading minus
// sign and no separators, blanks around it ignored. Full-width figures and
// blanks are read like their half-width forms (HalfWidthFigures).
BalanceEntry ReadOpeningBalance(std::string_view typed);

// The item a balance is stored for, as the tab recorded it when its table was shown.
struct CreditItem {
  std::string kind;  // "uri", "shi", "kei"
  int row = 0;       // 1-based row in the kind's files; 0: no item
  std::string name;  // the item's name in that row
};

enum class StoreStatus {
  Stored,             // the file holds the new balance
  FileMissing,        // there is no "-0" file of the kind; nothing was written
  LoadFailed,         // the "-0" file could not be read; nothing was written
  ItemMissing,        // the "-0" file has no row of that name at that position; nothing written
  OutOfRange,         // amount - balance leaves the range of Currency; nothing written
  RunningOutOfRange,  // a running balance of the new table leaves the range; nothing written
  SaveFailed,         // the write failed; the file is as it was
  SavedUnconfirmed,   // the file holds the new balance, but the disk did not confirm the write
};

struct StoreResult {
  StoreStatus status = StoreStatus::Stored;
  Currency openingAmount;  // the previous December's tax-adjusted amount, as the file holds it
  CreditTable table;       // Stored, SavedUnconfirmed: the item's table with the new balance
  std::string detail;      // the message of LoadFailed, SaveFailed and SavedUnconfirmed
};

// The bytes of a month file of `rowCount` rows, one row to 32 lines, with the
// settled amounts of row `row` (1-based) replaced by `settled`; every other
// byte as it was. nullopt when the file does not have that many lines or a
// day line of the row has no second field. The line count alone does not
// prove the layout (a row of 33 lines and one of 31 add up to 64 as well):
// the result is to be read back before it is used.
std::optional<std::string> WithSettledAmounts(std::string_view bytes, int rowCount, int row,
                                              const DayColumn& settled);

// Reads the item's "-0" file afresh into the shared month table (FileMonth
// "-0", FileKind the item's kind), sets the item's received or paid amounts
// of that month to give `balance` and writes them to the file, keeping the
// other bytes where the file's layout allows it and writing it whole
// otherwise. `shown` is the item's table as shown: the table the balance
// gives is computed from it before anything is written, and a balance whose
// table leaves the range of Currency is refused. After a failed write the
// shared table holds the rows as the file still has them.
StoreResult StoreOpeningBalance(MonthTable& shared, const std::string& dataDir, const CreditItem& item,
                                const CreditTable& shown, Currency balance, const TaxRates& rates);

}  // namespace tarvelo
