#pragma once
// The maintenance tab over a fresh program folder, with scripted message
// boxes, driven by objectName as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "maintenance/maintenance_tab.h"
#include "platform/dialogs.h"
#include "tab/main_state.h"

namespace tarvelo::testing {

class TabHarness : public TabDriver {
 public:
  // The program folder with the year folder `year` named in the settings
  // (the folder itself is not created).
  explicit TabHarness(const std::string& year = "2003") {
    state.settings.AppDir = app.appDir();
    state.settings.YearFolder = year;
    state.settings.DataDir = app.appDir() + year + "/";
    AnswerInTurn(dialogs, answers);
    tab = std::make_unique<MaintenanceTab>(state, dialogs);
    drive(tab.get(), &dialogs);
    tab->show();
  }

  // The main window's load: the settings files read, then the page told.
  void loadSettings() {
    fixtures::WriteSettingsFileRaw(app.path(), state.settings.YearFolder);
    state.settings = LoadSettings(app.appDir());
    tab->settingsLoaded();
  }

  std::filesystem::path dataDir() const { return state.settings.DataDir; }

  // Picks the entry `entry` of a combo box with the arrow keys, as a user
  // may; the box reports the pick as an activation.
  void pick(const char* combo, const QString& entry) const {
    QComboBox* box = find<QComboBox>(combo);
    const int target = box->findText(entry);
    ASSERT_GE(target, 0) << entry.toStdString();
    // A box may refuse the pick and go back (a drive that is not ready), so
    // the keys are counted beforehand.
    const int steps = target - box->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(box, steps < 0 ? Qt::Key_Up : Qt::Key_Down);
  }

  fixtures::TempAppDir app;
  MainState state;
  Dialogs dialogs;
  std::deque<int> answers;  // answers to the next message boxes; OK when empty
  std::unique_ptr<MaintenanceTab> tab;
};

}  // namespace tarvelo::testing
