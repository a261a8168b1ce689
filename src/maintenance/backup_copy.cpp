#include "maintenance/backup_copy.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "ledger/invoice_index.h"
#include "ledger/invoice_settings.h"

namespace tarvelo {

namespace {

bool IsDatFileName(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".DAT";
}

// Notes `shown` as not copied, and why when it is the first.
void NotCopied(const std::string& shown, const std::string& why, BackupResult& result) {
  if (result.notCopied.empty()) result.firstError = why;
  result.notCopied.push_back(shown);
}

// Copies `name` from `from` into `to` through the one safe write, keeping its
// modification time, and notes the outcome under `shown`.
void CopyOne(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& shown,
             BackupResult& result) {
  try {
    // The copy keeps the file's modification time, so the backup shows
    // when the data last changed, not when it was copied.
    struct stat info {};
    const bool timeKnown = ::stat(from.c_str(), &info) == 0;
    const std::optional<std::string> bytes = ReadWholeFile(from);
    if (!bytes) throw FileError(BackupFileVanished(shown));
    WriteWholeFile(to, *bytes, timeKnown ? &info.st_mtim : nullptr);
    result.copied.push_back(shown);
  } catch (const SavedUnconfirmed& e) {
    result.copied.push_back(shown);  // the copy is in place
    if (result.unconfirmed.empty()) result.unconfirmed = e.what();
  } catch (const Error& e) {
    NotCopied(shown, e.what(), result);
  }
}

// The later of two files' modification times.
std::optional<std::timespec> LaterTime(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat first {}, second {};
  const bool firstKnown = ::stat(a.c_str(), &first) == 0;
  const bool secondKnown = ::stat(b.c_str(), &second) == 0;
  if (!firstKnown && !secondKnown) return std::nullopt;
  if (!secondKnown) return first.st_mtim;
  if (!firstKnown) return second.st_mtim;
  const auto earlier = [](const std::timespec& x, const std::timespec& y) {
    return x.tv_sec != y.tv_sec ? x.tv_sec < y.tv_sec : x.tv_nsec < y.tv_nsec;
  };
  return earlier(first.st_mtim, second.st_mtim) ? second.st_mtim : first.st_mtim;
}

// The index of the kept copies: copied as it is to a destination without
// one; joined with the destination's otherwise, so that a backup copied back
// into the year folder loses no line of the invoices printed since. The
// joined index carries the later of the two modification times.
void CopyInvoiceIndex(const std::filesystem::path& from, const std::filesystem::path& to, BackupResult& result) {
  const std::string shown = std::string(kInvoiceCopyFolder) + "/" + kInvoiceCopyIndex;
  std::optional<std::string> source, kept;
  try {
    source = ReadInvoiceIndex(from);
    if (!source) return;
    kept = ReadInvoiceIndex(to);
  } catch (const Error& e) {
    NotCopied(shown, e.what(), result);
    return;
  }
  if (!kept) {
    CopyOne(from / kInvoiceCopyIndex, to / kInvoiceCopyIndex, shown, result);
    return;
  }
  if (!ReadsAsInvoiceIndex(*source) || !ReadsAsInvoiceIndex(*kept)) {
    NotCopied(shown, BackupIndexNotJoined(ReadsAsInvoiceIndex(*source) ? BackupSide::Destination : BackupSide::Source),
              result);
    return;
  }
  try {
    const std::optional<std::timespec> time = LaterTime(from / kInvoiceCopyIndex, to / kInvoiceCopyIndex);
    WriteWholeFile(to / kInvoiceCopyIndex, MergedInvoiceIndex(*kept, *source), time ? &*time : nullptr);
    result.copied.push_back(shown);
  } catch (const SavedUnconfirmed& e) {
    result.copied.push_back(shown);  // the index is in place
    if (result.unconfirmed.empty()) result.unconfirmed = e.what();
  } catch (const Error& e) {
    NotCopied(shown, e.what(), result);
  }
}

// The kept invoice copies: each one not yet at the destination is added, one
// already there is never replaced; then the index. A folder that cannot be
// listed, or a copy whose kind cannot be told, is reported as not copied.
void CopyInvoiceCopies(const std::filesystem::path& source, const std::filesystem::path& destination,
                       BackupResult& result) {
  namespace fs = std::filesystem;
  const fs::path from = source / kInvoiceCopyFolder;
  const fs::path to = destination / kInvoiceCopyFolder;
  std::error_code ec;
  const fs::file_status status = fs::status(from, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    NotCopied(kInvoiceCopyFolder, BackupCopiesUnlisted(ec.value()), result);
    return;
  }
  if (!fs::is_directory(status)) return;

  std::vector<std::string> names;
  bool hasIndex = false;
  for (fs::directory_iterator it(from, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(".")) continue;
    std::error_code typeError;
    const bool regular = it->is_regular_file(typeError);
    if (typeError) {
      NotCopied(std::string(kInvoiceCopyFolder) + "/" + name,
                FileMessage(it->path(), Situation::CannotRead, typeError.value()), result);
    } else if (regular && name == kInvoiceCopyIndex) {
      hasIndex = true;
    } else if (regular) {
      names.push_back(name);
    }
  }
  // What was listed before a listing broke off is still copied.
  if (ec) NotCopied(kInvoiceCopyFolder, BackupCopiesUnlisted(ec.value()), result);
  if (names.empty() && !hasIndex) return;

  std::sort(names.begin(), names.end());
  fs::create_directories(to, ec);
  for (const std::string& name : names) {
    std::error_code existsError;
    if (fs::exists(to / name, existsError)) continue;
    CopyOne(from / name, to / name, std::string(kInvoiceCopyFolder) + "/" + name, result);
  }
  // Last, so that the index names no copy that is not there yet.
  if (hasIndex) CopyInvoiceIndex(from, to, result);
}

}  // namespace

BackupResult CopyDatFiles(const std::filesystem::path& source, const std::filesystem::path& destination) {
  BackupResult result;
  std::error_code ec;
  if (!std::filesystem::is_directory(source, ec)) {
    result.problem = BackupFolderMissing(BackupSide::Source, FolderName(source));
    return result;
  }
  if (!std::filesystem::is_directory(destination, ec)) {
    result.problem = BackupFolderMissing(BackupSide::Destination, FolderName(destination));
    return result;
  }
  if (std::filesystem::equivalent(source, destination, ec)) {
    result.problem = BackupSameFolder();
    return result;
  }

  std::vector<std::string> names;
  std::filesystem::directory_iterator it(source, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (IsDatFileName(name) && it->is_regular_file(typeError)) names.push_back(name);
  }
  if (ec) {
    result.problem = BackupSourceUnreadable(FolderName(source), ec.value());
    return result;
  }
  if (names.empty()) {
    result.problem = BackupNothingToCopy(FolderName(source));
    return result;
  }
  std::sort(names.begin(), names.end());

  for (const std::string& name : names) CopyOne(source / name, FindFileIgnoringCase(destination, name), name, result);
  CopyInvoiceCopies(source, destination, result);
  return result;
}

std::string BackupFailureMessage(const BackupResult& result) {
  if (!result.problem.empty()) return result.problem;
  return BackupIncomplete(result.copied, result.notCopied, result.firstError);
}

}  // namespace tarvelo
