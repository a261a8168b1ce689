#pragma once
// The item editor's reading and writing of one kind: the items are the rows of
// the kind's thirteen month files, which always hold the same rows in the same
// order. Registration reloads the files just before it writes, so amounts
// posted on other tabs since the kind was chosen are kept, and it never writes
// when the files it would replace are incomplete or damaged.
#include <optional>
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/month_table.h"
#include "ledger/tax_rates.h"
#include "ledger/year_ledger.h"

namespace tarvelo {

// Name and attribute text of one item, as the editor's lists show them.
struct ItemLine {
  std::string name;
  std::string attr;
  bool operator==(const ItemLine&) const = default;
};

// The editor's own reading buffers; the shared month table and year ledger of
// the main window are left to the other tabs.
struct KindBuffers {
  MonthTable table;
  YearLedger year;
};

struct KindItems {
  // False when the kind's files cannot safely be rewritten; `problem` says
  // why in words for the user (naming the files).
  bool usable = false;
  bool noFiles = false;  // none of the thirteen files exists yet
  bool uneven = false;   // some files missing or row counts that differ: PlanKindRepair can mend it
  std::vector<ItemLine> items;
  std::string problem;
};

// Reads the thirteen files of `kind` with NenLoad into `buffers`. A kind
// without any file is usable and has no items. Some but not all files
// present, a damaged file, or files with differing numbers of rows make the
// kind unusable.
KindItems ReadKindItems(KindBuffers& buffers, const std::string& dataDir, const std::string& kind, const TaxRates& rates);

struct ItemChange {
  enum class Mode { Add, Change };
  Mode mode = Mode::Add;
  int row = 0;  // Change: 1-based row; 0 (nothing selected) changes no item
  std::string name;
  std::string attr;
  bool reduced = false;  // sold or bought at the reduced rate
};

struct RegisterResult {
  bool written = false;         // the thirteen files were replaced
  std::string problem;          // empty when everything went well
  std::vector<ItemLine> items;  // the items as read back after writing
  // The reduced items and rates in force after "zeiritsu.dat" was written
  // with the change; nullopt when the file did not change.
  std::optional<ReducedRateSettings> reduced;
};

// The reduced items and rates after `change` of the item that was named
// `previousName` (empty for an item added): it leaves the reduced items, and
// joins them under its new name when `change.reduced`. Nullopt when nothing
// changes against `now` (also a damaged file, which counts as no reduced
// item, is not written for an item that stays standard).
std::optional<ReducedRateSettings> ReducedRatesAfter(const ReducedRateSettings& now, const std::string& kind,
                                                     const std::string& previousName, const ItemChange& change);

// Checks the texts and the item limit, creates the year folder when missing,
// reloads the kind (its items must still be `shown`), applies the change and
// writes the thirteen files with NenSave, together with "zeiritsu.dat" when
// the item's rate changes and with the settings files that name a renamed
// item (all together or none), then reads them back with NenLoad. Saved but not confirmed on disk counts as written,
// with the warning in `problem`.
RegisterResult RegisterItem(KindBuffers& buffers, const std::string& dataDir, const std::string& kind,
                            const TaxRates& rates, const std::vector<ItemLine>& shown, const ItemChange& change);

// Refusal message for a name or attribute that the files cannot hold, or ""
// when it can be stored. `what` names the field ("項目名", "属性").
std::string UnstorableTextProblem(const std::string& what, const std::string& text);

}  // namespace tarvelo
