#include "maintenance/rollover.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <set>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/file_set_change.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "ledger/day_sums.h"
#include "ledger/invoice_settings.h"
#include "ledger/item_settings.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

constexpr const char* kRolloverKinds[] = {"URI", "SHI", "KEI"};

// A month file of the new year: each item's line, then 31 day lines of two
// empty texts (read back as zero amounts).
std::string BlankMonthFile(const std::vector<MonthRow>& items) {
  RecordWriter out;
  for (const MonthRow& item : items) {
    out.text(item.name);
    out.text(item.attr);
    out.endRecord();
    for (int d = 1; d <= kDays; ++d) {
      out.emptyText();
      out.emptyText();
      out.endRecord();
    }
  }
  return out.take();
}

}  // namespace

std::optional<std::string> NextYearFolder(const std::string& yearFolder) {
  if (yearFolder.size() != 4) return std::nullopt;
  for (const char c : yearFolder)
    if (c < '0' || c > '9') return std::nullopt;
  const int next = std::stoi(yearFolder) + 1;
  if (next > 9999) return std::nullopt;
  std::string text = std::to_string(next);
  return std::string(4 - text.size(), '0') + text;
}

std::vector<MonthRow> CarriedItems(const std::string& dataDir, const std::string& kind) {
  std::vector<std::vector<MonthRow>> months(kMonths);  // index 1 .. 12 used
  int listMonth = 0;
  for (int m = 1; m < kMonths; ++m) {
    const std::filesystem::path path = MonthFilePath(dataDir, MonthSuffix(m), kind);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) continue;
    months[m] = ParseMonthFile(*bytes, path.filename().string());
    if (listMonth == 0 || months[m].size() >= months[listMonth].size()) listMonth = m;
  }
  std::vector<MonthRow> carried;
  if (listMonth == 0) return carried;

  const std::vector<MonthRow>& list = months[listMonth];
  const std::vector<MonthRow>& december = months[12];
  for (std::size_t r = 0; r < list.size(); ++r) {
    Currency total;
    for (int m = 1; m < kMonths; ++m) {
      if (r >= months[m].size()) continue;
      total += DaySum(months[m][r].amount);
    }
    if (total.isZero()) continue;
    MonthRow item;
    item.name = list[r].name;
    item.attr = list[r].attr;
    if (r < december.size()) {
      item.amount = december[r].amount;
      item.settled = december[r].settled;
    }
    carried.push_back(std::move(item));
  }
  return carried;
}

std::vector<NewYearFile> BuildNewYear(const std::string& dataDir, const UserInfo& user) {
  std::vector<NewYearFile> files;
  files.push_back({kUserInfoFileName, EncodeUserInfo(user)});
  // The invoice registration goes on as it is, byte for byte.
  if (const auto invoice = ReadWholeFile(FindFileIgnoringCase(dataDir, kInvoiceSettingsFileName)))
    files.push_back({kInvoiceSettingsFileName, *invoice, true});
  std::set<ItemKey> carriedItems;
  for (const char* kind : kRolloverKinds) {
    const std::vector<MonthRow> carried = CarriedItems(dataDir, kind);
    const std::string blank = BlankMonthFile(carried);
    for (int m = 1; m < kMonths; ++m) files.push_back({MonthFileName(MonthSuffix(m), kind), blank});
    files.push_back({MonthFileName(MonthSuffix(0), kind), EncodeMonthFile(carried)});
    for (const MonthRow& item : carried) carriedItems.insert(KeyOf(kind, item.name));
  }
  // The settings of the items the new year carries go with them.
  for (FileReplacement& settings : SettingsForNextYear(dataDir, carriedItems))
    files.push_back({std::move(settings.name), std::move(settings.bytes), true});
  return files;
}

namespace {

std::function<void(const std::string&)>& StepHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void Step(const std::string& name) {
  if (const auto& hook = StepHook()) hook(name);
}

// A new year that does not exist yet: built whole in a hidden folder beside
// it, then put in place with one rename, so it is either absent or complete.
void BuildHiddenThenRename(const std::filesystem::path& newDir, const std::vector<NewYearFile>& files) {
  const std::filesystem::path hidden = OwnSidePath(newDir, ".new");
  std::error_code ec;
  if (!std::filesystem::create_directory(hidden, ec))
    throw FileError(NewYearFolderNotMade(newDir.filename().string(), ec.value()));
  const auto removeHidden = [&hidden] {
    std::error_code ignored;
    std::filesystem::remove_all(hidden, ignored);
  };
  for (const NewYearFile& file : files) {
    try {
      WriteWholeFile(hidden / file.name, file.bytes);
    } catch (const Error& e) {
      removeHidden();
      throw FileError(e.what());  // even a file saved but unconfirmed leaves no new year
    }
    Step("written " + file.name);
  }
  if (std::rename(hidden.c_str(), newDir.c_str()) != 0) {
    const int error = errno;
    removeHidden();
    throw FileError(NewYearFolderNotMade(newDir.filename().string(), error));
  }
  Step("renamed");
  if (const int error = SyncFolder(newDir.parent_path()); error != 0)
    throw SavedUnconfirmed(NewYearFolderUnconfirmed(newDir.filename().string(), error));
}

}  // namespace

void WriteNewYear(const std::filesystem::path& newDir, const std::filesystem::path& closingDir,
                  const std::vector<NewYearFile>& files) {
  std::error_code ec;
  if (std::filesystem::equivalent(newDir, closingDir, ec))
    throw FileError(NewYearIsClosingYear(newDir.filename().string()));
  const std::filesystem::file_status status = std::filesystem::symlink_status(newDir, ec);
  if (!std::filesystem::exists(status)) {
    BuildHiddenThenRename(newDir, files);
    return;
  }
  if (!std::filesystem::is_directory(status))
    throw FileError(NewYearNameIsAFile(newDir.filename().string()));

  // The year exists already (a repeated rollover): its files are replaced
  // together, each under the name it has there in whatever letter case. Its
  // settings are its own once it has them: the user may have changed them
  // in the new year since the first rollover.
  std::vector<FileReplacement> replacements;
  for (const NewYearFile& file : files) {
    const std::filesystem::path target = FindFileIgnoringCase(newDir, file.name);
    std::error_code existsError;
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(target, existsError));
    if (file.keptWhenThere && present) continue;
    replacements.push_back({target.filename().string(), file.bytes});
  }
  ReplaceFilesTogether(newDir, replacements);
}

void SetRolloverStepHookForTesting(std::function<void(const std::string&)> hook) { StepHook() = std::move(hook); }

}  // namespace tarvelo
