#pragma once
// The one reading of a settings file of the year folder (zeiritsu.dat,
// shohizei.dat, kamoku.dat): absent, it gives the defaults; unreadable or
// damaged, the defaults with `problem` set to a message for the user, and the
// file is left as it is until the user saves the settings again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/record_lines.h"
#include "core/tax_messages.h"

namespace tarvelo {

// Throws the FileError of a damaged `which`.
[[noreturn]] inline void ThrowSettingsDamaged(YearSettingsFile which) { throw FileError(YearSettingsDamaged(which)); }

// The records held in the bytes of the settings file `fileName`; throws the
// FileError of a damaged `which` for bytes that are not CP932 records.
inline std::vector<RecordLine> SettingsRecords(std::string_view bytes, const char* fileName, YearSettingsFile which) {
  try {
    return ReadRecordLines(bytes, fileName);
  } catch (const FileError&) {
    ThrowSettingsDamaged(which);
  }
}

// `Settings` is default-constructible with the defaults and has a member
// `std::string problem`; `parse` makes it from the file's bytes and throws
// FileError when they are not what the file holds.
template <class Settings, class Parse>
Settings ReadYearSettings(const std::string& dataDir, const char* fileName, YearSettingsFile which, Parse parse) {
  Settings defaults;
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(FindFileIgnoringCase(dataDir, fileName));
  } catch (const FileError& e) {
    defaults.problem = YearSettingsUnread(which, e.what());
    return defaults;
  }
  if (!bytes) return defaults;
  try {
    return parse(*bytes);
  } catch (const FileError&) {
    defaults.problem = YearSettingsDamaged(which);
  }
  return defaults;
}

}  // namespace tarvelo
