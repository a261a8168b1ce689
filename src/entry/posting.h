#pragma once
// Posting of a calculator total into a month ledger file.
//
// A posting goes exactly where the user chose on the entry tab: the tab keeps
// its own record of the file (kind and month) and of the item (row and name),
// and the file is read afresh before anything changes, so a table that
// another feature loaded into the shared month table is never written back.
#include <string>

#include "core/currency.h"
#include "ledger/month_table.h"

namespace tarvelo {

// The file and the item a posting goes to.
struct PostTarget {
  std::string fileKind;   // kind code as the tab formed it ("URI", "SHI", "KEI")
  std::string fileMonth;  // month suffix "-1" .. "-12"
  int row = 0;            // row of the item, 1-based; 0: nothing chosen
  std::string itemName;   // name of the item when it was chosen
};

enum class PostColumn {
  Amount,   // the amount of the day; a cash item's settled amounts follow it
  Settled,  // the settled amount of the day (credit settlement)
};

enum class PostStatus {
  Posted,       // saved and read back; the table holds the file
  LoadFailed,   // the file could not be read; nothing was written
  ItemMissing,  // the file has no row of that name at that position; nothing written
  OutOfRange,   // an amount or a sum would leave the range of Currency; nothing written
  SaveFailed,   // the save failed; the file is as it was and the table holds it
  SavedUnconfirmed,  // the posting is in the file, but the save or the reading
                     // back reported a failure; the table holds what was written
};

struct PostResult {
  PostStatus status = PostStatus::Posted;
  std::string detail;  // the message for LoadFailed, SaveFailed and SavedUnconfirmed
};

// Reads the target's file into `table` (FileMonth and FileKind are set to the
// target), adds `value` to the amount or the settled amount of `day` (1..31)
// of the target row, derives the settled amounts of a cash item (amount x
// the item's factor of the month for a tax-exclusive item, the amount
// otherwise), writes the file
// with TukiSave and reads it back with TukiLoad.
//
// Before anything is written every sum that the load and the entry tab's
// displays compute from the new table is checked against the range of
// Currency. After any failure `table` holds what the file holds, or is left
// as the failed read left it.
PostResult PostToMonthFile(MonthTable& table, const std::string& dataDir, const TaxRates& rates,
                           const PostTarget& target, int day, Currency value, PostColumn column);

}  // namespace tarvelo
