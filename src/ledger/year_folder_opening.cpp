#include "ledger/year_folder_opening.h"

#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/file_set_change.h"
#include "core/own_side_files.h"

namespace fs = std::filesystem;

namespace tarvelo {

namespace {

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace

void PrepareYearFolder(const std::string& appDir, const std::string& dataDir) {
  // Beside the program: a new year that was being built, temporary files of
  // the settings file.
  RemoveStaleSideFiles(appDir);

  // A rollover repeated into an existing year writes that year's files
  // together; a crash there is finished, and its leftovers removed,
  // whichever year is opened next.
  std::error_code ec;
  for (fs::directory_iterator it(appDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError) || it->is_symlink(typeError) || SameFolder(it->path(), dataDir) ||
        it->path().filename().string().starts_with("."))
      continue;
    try {
      FinishInterruptedChange(it->path());
      RemoveStaleSideFiles(it->path());
    } catch (const Error&) {
      // told to the user when that year itself is opened
    }
  }

  if (!fs::is_directory(dataDir, ec)) return;
  // A folder that cannot even be searched holds no journal we could see;
  // its reading reports the folder itself.
  if (fs::exists(fs::path(dataDir) / kChangeJournalName, ec)) FinishInterruptedChange(dataDir);
  RemoveStaleSideFiles(dataDir);
}

}  // namespace tarvelo
