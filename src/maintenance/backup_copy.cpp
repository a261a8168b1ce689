#include "maintenance/backup_copy.h"

#include <algorithm>
#include <sys/stat.h>

#include <cctype>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "ledger/invoice_settings.h"

namespace tarvelo {

namespace {

bool IsDatFileName(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".DAT";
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
    if (result.notCopied.empty()) result.firstError = e.what();
    result.notCopied.push_back(shown);
  }
}

// The kept invoice copies: each one not yet at the destination is added, one
// already there is never replaced; the index is renewed.
void CopyInvoiceCopies(const std::filesystem::path& source, const std::filesystem::path& destination,
                       BackupResult& result) {
  const std::filesystem::path from = source / kInvoiceCopyFolder;
  const std::filesystem::path to = destination / kInvoiceCopyFolder;
  std::error_code ec;
  if (!std::filesystem::is_directory(from, ec)) return;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(from, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (it->is_regular_file(typeError) && !name.starts_with(".")) names.push_back(name);
  }
  if (names.empty()) return;
  std::sort(names.begin(), names.end());
  std::filesystem::create_directories(to, ec);
  for (const std::string& name : names) {
    std::error_code existsError;
    if (name != kInvoiceCopyIndex && std::filesystem::exists(to / name, existsError)) continue;
    CopyOne(from / name, to / name, std::string(kInvoiceCopyFolder) + "/" + name, result);
  }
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
