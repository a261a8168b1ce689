#include "settlement/year_settings_save.h"

#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "platform/utf8.h"

namespace tarvelo {

bool SaveYearSettingsFile(Dialogs& dialogs, const std::string& dataDir, YearSettingsFile which,
                          const std::function<void()>& write) {
  try {
    // A year folder not yet made gets made, as the other settings do.
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    write();
  } catch (const SavedUnconfirmed& e) {
    dialogs.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);  // the new file is in place: it is in force
  } catch (const Error& e) {
    dialogs.message(Utf8(YearSettingsNotSaved(which, e.what())), Buttons::Ok, Icon::Warning);
    return false;
  }
  return true;
}

}  // namespace tarvelo
