#include "maintenance/item_registration.h"

#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/file_set_change.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "ledger/item_settings.h"
#include "ledger/kind.h"
#include "maintenance/kind_files.h"

namespace tarvelo {

namespace {

void ClearItems(MonthTable& t) {
  for (int r = 1; r <= kMaxRows; ++r) {
    t.ItemName[r].clear();
    t.ItemAttr[r].clear();
  }
  t.RowCount = 0;
}

// Why the files of a kind must not be rewritten, or "" when they may.
std::string ProblemOf(const KindFilesCheck& check, const std::string& kind) {
  if (!check.complete() && !check.allMissing()) return KindFilesMissing(kind, check.missing);
  if (!check.unevenRows.empty()) return KindRowsUneven(kind, check.reference, check.rows, check.unevenRows);
  return {};
}

}  // namespace

std::string UnstorableTextProblem(const std::string& what, const std::string& text) {
  try {
    CheckStorableText(text);
  } catch (const EncodingError& e) {
    return UnstorableField(what, e.what());
  }
  return {};
}

KindItems ReadKindItems(KindBuffers& buffers, const std::string& dataDir, const std::string& kind, const TaxRates& rates) {
  KindItems out;
  MonthTable& table = buffers.table;
  table.FileKind = kind;
  if (dataDir.empty()) {
    ClearItems(table);
    out.problem = NoYearFolder(YearFolderTask::ReadItems);
    return out;
  }
  try {
    const KindFilesCheck check = CheckKindFiles(dataDir, kind);
    out.noFiles = check.allMissing();
    out.problem = ProblemOf(check, kind);
    if (!out.problem.empty()) {
      out.uneven = true;
      ClearItems(table);
      return out;
    }
    std::int16_t missingFlag = 0;
    const NenLoadResult loaded = NenLoad(buffers.year, table, dataDir, rates, missingFlag);
    if (!loaded.complete) {
      // No file of the kind: a kind without items, written anew by the first
      // registration. (A file that vanished since the check counts the same
      // only when all are gone.)
      if (!check.allMissing()) {
        ClearItems(table);
        out.problem = KindFilesUnreadable(kind, {});
        return out;
      }
      ClearItems(table);
    }
  } catch (const Error& e) {
    ClearItems(table);
    out.problem = KindFilesUnreadable(kind, e.what());
    return out;
  }
  for (int r = 1; r <= table.RowCount; ++r) out.items.push_back({table.ItemName[r], table.ItemAttr[r]});
  out.usable = true;
  return out;
}

std::optional<ReducedRateSettings> ReducedRatesAfter(const ReducedRateSettings& now, const std::string& kind,
                                                     const std::string& previousName, const ItemChange& change) {
  ReducedRateSettings after = now;
  after.problem.clear();
  if (!previousName.empty()) after.items.erase(KeyOf(kind, previousName));
  if (change.reduced) after.items.insert(KeyOf(kind, change.name));
  if (after.sameAs(now)) return std::nullopt;
  return after;
}

RegisterResult RegisterItem(KindBuffers& buffers, const std::string& dataDir, const std::string& kind,
                            const TaxRates& rates, const std::vector<ItemLine>& shown, const ItemChange& change) {
  RegisterResult result;
  result.problem = UnstorableTextProblem("項目名", change.name);
  if (result.problem.empty()) result.problem = UnstorableTextProblem("属性", change.attr);
  if (!result.problem.empty()) return result;

  if (change.mode == ItemChange::Mode::Add && static_cast<int>(shown.size()) >= kMaxRows) {
    result.problem = ItemLimitReached(kind, kMaxRows);
    return result;
  }
  if (dataDir.empty()) {
    result.problem = NoYearFolder(YearFolderTask::Register);
    return result;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::error_code typeError;
  if (!std::filesystem::is_directory(dataDir, typeError)) {
    result.problem = YearFolderNotMade(FolderName(dataDir), ec.value());
    return result;
  }

  // The files as they are now: other tabs may have posted amounts since the
  // kind was chosen, and those must be written back with the change.
  const KindItems now = ReadKindItems(buffers, dataDir, kind, rates);
  if (!now.usable) {
    result.problem = now.problem;
    return result;
  }
  if (now.items != shown) {
    result.problem = ItemsChangedMeanwhile(kind);
    return result;
  }

  MonthTable& table = buffers.table;
  const int count = static_cast<int>(now.items.size());
  int row = 0;
  if (change.mode == ItemChange::Mode::Add) {
    row = count + 1;
    buffers.year.YearRowCount = static_cast<std::int16_t>(count + 1);
  } else {
    if (change.row >= 1 && change.row <= count) row = change.row;
    buffers.year.YearRowCount = static_cast<std::int16_t>(count);
  }
  // The item's rate, and the settings that name it under its old name, go
  // with it.
  std::vector<FileReplacement> alongside;
  std::optional<ReducedRateSettings> reduced;
  if (row > 0) {
    const std::string previousName = row <= count ? table.ItemName[row] : std::string();
    if (!previousName.empty()) alongside = SettingsOfRenamedItem(dataDir, KeyOf(kind, previousName), change.name);
    reduced = ReducedRatesAfter(ReadReducedRates(dataDir), kind, previousName, change);
    if (reduced)
      alongside.push_back({FindFileIgnoringCase(dataDir, kReducedRatesFileName).filename().string(),
                           EncodeReducedRates(*reduced)});
    table.ItemName[row] = change.name;
    table.ItemAttr[row] = change.attr;
  }

  // The thirteen files change together, with the settings that go with the
  // item: after a failure, or a crash at any moment, the kind is either as it
  // was or wholly registered.
  std::string unconfirmed;
  try {
    NenSave(buffers.year, table, dataDir, alongside);
  } catch (const SavedUnconfirmed& e) {
    unconfirmed = e.what();
  } catch (const ChangeNotFinished& e) {
    // Told whole: the change is recorded and finishes on the next opening.
    result.problem = e.what();
    return result;
  } catch (const Error& e) {
    result.problem = ItemNotRegistered(kind, e.what());
    ReadKindItems(buffers, dataDir, kind, rates);
    return result;
  }
  result.written = true;
  result.reduced = std::move(reduced);

  const KindItems back = ReadKindItems(buffers, dataDir, kind, rates);
  result.items = back.items;
  if (!back.usable) result.problem = ItemRegisteredNotReread(kind, back.problem);
  if (!unconfirmed.empty()) result.problem = unconfirmed + (result.problem.empty() ? "" : "\n" + result.problem);
  return result;
}

}  // namespace tarvelo
