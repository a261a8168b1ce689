#pragma once
// Year-end rollover: the next business year's folder beside the closing one,
// with the user information, the items used during the closing year, and the
// closing year's December figures as the new year's previous December.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ledger/month_table.h"
#include "ledger/settings.h"

namespace tarvelo {

// "2004" for the year folder "2003"; nullopt for a folder name that is not a
// four-digit year (or 9999, whose successor has no four-digit name).
std::optional<std::string> NextYearFolder(const std::string& yearFolder);

// The items of `kind` carried into the new year: those whose booked amounts
// over January .. December add up to something other than zero, in file
// order, each with its December amounts and settled amounts. A month file
// that does not exist counts as a file without rows; the item list is that of
// the month file with the most rows (normally all thirteen hold the same
// rows). Throws FileError for a damaged file and CurrencyOverflow for a sum
// out of range.
std::vector<MonthRow> CarriedItems(const std::string& dataDir, const std::string& kind);

struct NewYearFile {
  std::string name;  // "adl.dat", "invoice.dat", "M-1URI.DAT", ...
  std::string bytes;
  // A settings file of the new year's own once it has one: a repeated
  // rollover leaves it as the user may have changed it there.
  bool keptWhenThere = false;
};

// Everything the new year folder receives, computed from the closing year in
// `dataDir` before anything is written: "adl.dat" from `user`, "invoice.dat"
// as it is when the closing year has one, then for each
// kind URI, SHI, KEI the month files "-1" .. "-12" (the carried items with day
// lines of two empty texts) and "-0" (their December figures), and the
// settings files that name items for the items carried (SettingsForNextYear).
// Throws like CarriedItems, and EncodingError for user texts the file cannot
// hold.
std::vector<NewYearFile> BuildNewYear(const std::string& dataDir, const UserInfo& user);

// Writes `files` as the new year `newDir`. A year that does not exist yet is
// built in a hidden folder beside it and put in place with one rename, so
// after a crash it is absent or complete (a hidden folder left behind is
// removed when a year is next opened). An existing year has its files
// replaced all together (ReplaceFilesTogether); a file there under another
// letter case is replaced, not shadowed; a settings file it holds already
// (keptWhenThere) is kept as it is. Refuses to write into the closing
// year's folder. Throws FileError when nothing was written, SavedUnconfirmed
// when the year is in place but not confirmed on disk.
void WriteNewYear(const std::filesystem::path& newDir, const std::filesystem::path& closingDir,
                  const std::vector<NewYearFile>& files);

// Test seam: called after each step of building a new year ("written adl.dat",
// ..., "renamed"). Pass nullptr to clear.
void SetRolloverStepHookForTesting(std::function<void(const std::string&)> hook);

}  // namespace tarvelo
