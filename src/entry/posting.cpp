#include "entry/posting.h"

#include "core/error.h"
#include "core/messages.h"
#include "ledger/day_sums.h"

namespace tarvelo {

namespace {

// Every sum that TukiLoad and the entry tab compute from the table, with the
// target row replaced by `amount` and `settled`; throws CurrencyOverflow.
// Returns the month total that TukiLoad would compute.
Currency CheckSums(const MonthTable& table, int row, const DayColumn& amount, const DayColumn& settled,
                   const TaxRates& rates) {
  Currency monthTotal;
  for (int r = 1; r <= table.RowCount; ++r) {
    const Currency sum = DaySum(r == row ? amount : table.DayAmount[r]);
    monthTotal += TotalByTaxMode(sum, table.ItemAttr[r], RowTaxFactor(table, r, rates), Total::WithTax);
  }
  // The row's total with tax is in the month total; the one without tax is
  // what the entry tab shows beside it.
  TotalByTaxMode(DaySum(amount), table.ItemAttr[row], RowTaxFactor(table, row, rates), Total::WithoutTax);
  DaySum(settled);
  return monthTotal;
}

// Reads the file again after a failed save, so the table shows what the file
// really holds; returns the error text when even that fails.
std::string Reread(MonthTable& table, const std::string& dataDir, const TaxRates& rates) {
  try {
    TukiLoad(table, dataDir, rates);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::filesystem::path FileOf(const MonthTable& table, const std::string& dataDir) {
  return MonthFilePath(dataDir, table.FileMonth, table.FileKind);
}

// The message for a posting that is in the file although its save or its
// reading back reported `failure`: saved, with a warning, never "not saved".
std::string SavedWithWarning(const std::filesystem::path& file, const std::exception& failure) {
  if (dynamic_cast<const SavedUnconfirmed*>(&failure)) return failure.what();
  if (const auto* save = dynamic_cast<const SaveFailed*>(&failure))
    return FileMessage(file, Situation::SavedUnconfirmed, save->systemError);
  return FileMessage({FileTitle(file), Situation::SavedUnconfirmed, Reason::Other});
}

}  // namespace

PostResult PostToMonthFile(MonthTable& table, const std::string& dataDir, const TaxRates& rates,
                           const PostTarget& target, int day, Currency value, PostColumn column) {
  table.FileMonth = target.fileMonth;
  table.FileKind = target.fileKind;
  try {
    TukiLoad(table, dataDir, rates);
  } catch (const std::exception& e) {
    return {PostStatus::LoadFailed, e.what()};
  }
  const int row = target.row;
  if (row < 1 || row > table.RowCount || table.ItemName[row] != target.itemName || day < 1 || day > kDays)
    return {PostStatus::ItemMissing, {}};

  DayColumn amount = table.DayAmount[row];
  DayColumn settled = table.DaySettled[row];
  const std::string& attr = table.ItemAttr[row];
  Currency newMonthTotal;
  try {
    if (column == PostColumn::Amount) {
      amount[day] += value;
      if (IsCash(attr)) {
        const Currency factor = RowTaxFactor(table, row, rates);
        for (int e = 1; e <= kDays; ++e) settled[e] = IsTaxExclusive(attr) ? amount[e] * factor : amount[e];
      }
    } else {
      settled[day] += value;
    }
    newMonthTotal = CheckSums(table, row, amount, settled, rates);
  } catch (const CurrencyOverflow&) {
    return {PostStatus::OutOfRange, {}};
  }

  const DayColumn oldAmount = table.DayAmount[row];
  const DayColumn oldSettled = table.DaySettled[row];
  table.DayAmount[row] = amount;
  table.DaySettled[row] = settled;
  try {
    TukiSave(table, dataDir);
  } catch (const std::exception& e) {
    table.DayAmount[row] = oldAmount;
    table.DaySettled[row] = oldSettled;
    const std::string rereadError = Reread(table, dataDir, rates);
    if (!rereadError.empty()) return {PostStatus::SaveFailed, std::string(e.what()) + "\n" + rereadError};
    const bool inFile = row <= table.RowCount && table.ItemName[row] == target.itemName &&
                        table.DayAmount[row] == amount && table.DaySettled[row] == settled;
    if (inFile) return {PostStatus::SavedUnconfirmed, SavedWithWarning(FileOf(table, dataDir), e)};
    return {PostStatus::SaveFailed, e.what()};
  }
  try {
    TukiLoad(table, dataDir, rates);
  } catch (const std::exception& e) {
    // The posting is in the file; only reading it back failed. The table
    // holds what was written, and its total is the one of the new file.
    table.MonthTotal = newMonthTotal;
    return {PostStatus::SavedUnconfirmed, SavedWithWarning(FileOf(table, dataDir), e)};
  }
  return {};
}

}  // namespace tarvelo
