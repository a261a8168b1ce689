// The course from the start screen to the main window, and what happens
// when the settings file cannot be used.
#include "shell/launcher.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/messages.h"
#include "ledger/settings.h"
#include "platform/dir_list_box.h"
#include "platform/recording_print_surface.h"
#include "shell/main_window.h"
#include "shell_test_support.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using testing::AnswerAll;

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override { AnswerAll(dialogs, kAnswerOk); }

  // The launcher reads today's date only through this lambda, so a test that creates the current
  // year gets 2004 whatever the real date is.
  void start(QDate today = QDate(2004, 3, 15)) {
    launcher = std::make_unique<Launcher>(dialogs, surfaces.factory(), program.appDir(),
                                          QString::fromStdString(program.path().string()),
                                          [today] { return today; });
    launcher->showStartScreen();
    // The start screen must exist before the test waits for it to appear on screen.
    ASSERT_NE(launcher->startScreen(), nullptr);
    (void)QTest::qWaitForWindowExposed(launcher->startScreen());
  }
  StartScreen* startScreen() { return launcher->startScreen(); }
  // The start screen on view (the launcher makes a new one after a failed start).
  testing::TabDriver onStartScreen() { return testing::TabDriver(startScreen()); }
  // A new driver is made for each click, so the click always goes to the start screen that exists
  // at that moment.
  void click(const char* button) { onStartScreen().click(button); }
  // The folder is chosen through the directory list control, as a user would choose it; if setPath
  // returns false, the test stops here.
  void openFolder(const fs::path& folder) {
    ASSERT_TRUE(onStartScreen().find<DirListBox>("Dir1")->setPath(QString::fromStdString(folder.string())));
  }
  // The files and folders of the program folder, for "nothing was written".
  std::vector<std::string> programFolderContents() const {
    std::vector<std::string> names;
    // The names are sorted because directory iteration order is unspecified, so the before and
    // after lists can be compared directly.
    for (const auto& entry : fs::recursive_directory_iterator(program.path()))
      names.push_back(fs::relative(entry.path(), program.path()).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::ProgramFolder program;
  Dialogs dialogs;
  RecordingPrintSurfaces surfaces;
  std::unique_ptr<Launcher> launcher;
};

TEST_F(LauncherTest, StartOnAYearFolderOpensTheMainWindowOnThatFolder) {
  fixtures::CopySamples(program.path());
  start();
  openFolder(program.path() / "2004");
  click("Command1");

  MainWindow* window = launcher->mainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(launcher->startScreen(), nullptr);
  EXPECT_EQ(window->state().settings.YearFolder, "2004");
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Tarvelo — 2004年度"));
  EXPECT_EQ(window->state().settings.DataDir, program.appDir().toStdString() + "2004/");
  EXPECT_EQ(window->state().settings.FileMissing, 0);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LauncherTest, NewOpensTheMainWindowOnTheCurrentYearWithoutCreatingIt) {
  start(QDate(2004, 3, 15));
  click("Command1");  // the program folder is no year folder
  click("Command2");  // "新規"

  MainWindow* window = launcher->mainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->state().settings.YearFolder, "2004");
  // New gives FileMissing 1 and a tax factor of exactly 1, where opening the sample folder above
  // gives FileMissing 0.
  EXPECT_EQ(window->state().settings.FileMissing, 1);
  EXPECT_EQ(window->state().settings.TaxFactor, Currency::fromInt(1));
  EXPECT_FALSE(fs::exists(program.path() / "2004"));  // created by the first save, not here
}

struct BadSettingsCase {
  const char* what;
  const char* bytes;  // content of tarvelo.ini; nullptr: no file
  SettingsProblem problem;
  const char* folder = "";  // the folder named, for SettingsProblem::BadFolder
};

class BadSettingsTest : public LauncherTest, public ::testing::WithParamInterface<BadSettingsCase> {};

TEST_P(BadSettingsTest, TellTheUserAndGoBackToTheStartScreenWritingNothing) {
  const BadSettingsCase c = GetParam();
  // With a real 2003 folder present, the unterminated "2003 case can only fail on its missing
  // closing quote, not on a missing folder.
  fs::create_directories(program.path() / "2003");
  if (c.bytes) {
    // Opened in binary mode, so the \r\n endings reach the file exactly as written in the case.
    std::ofstream(program.settingsFile(), std::ios::binary) << c.bytes;
  }
  const auto before = programFolderContents();
  start();
  StartScreen* first = startScreen();
  // openMainWindow is called directly, without the start screen's buttons; it must return false
  // for every case.
  ASSERT_TRUE(launcher->openMainWindow() == false) << c.what;

  EXPECT_EQ(launcher->mainWindow(), nullptr);
  ASSERT_NE(startScreen(), nullptr);
  // After the failure the launcher shows a new start screen rather than the first one again.
  EXPECT_NE(startScreen(), first);
  EXPECT_TRUE(startScreen()->isVisible());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].icon, Icon::Warning);
  // The expected text is built by the same message functions from the case's problem and folder,
  // so an empty folder gives the message for an empty name.
  EXPECT_EQ(dialogs.shown()[0].prompt, QString::fromStdString(BackToStartScreen(SettingsMessage(c.problem, c.folder))));
  EXPECT_EQ(programFolderContents(), before);
  // Nothing may be created outside the program folder either, not even the folder that the "../x"
  // case names.
  EXPECT_FALSE(fs::exists(program.path().parent_path() / "x"));
}

INSTANTIATE_TEST_SUITE_P(Settings, BadSettingsTest,
                         ::testing::Values(BadSettingsCase{"missing", nullptr, SettingsProblem::Missing},
                                           BadSettingsCase{"names a folder outside", "\"../x\"\r\n",
                                                           SettingsProblem::BadFolder, "../x"},
                                           BadSettingsCase{"absolute path", "\"/tmp\"\r\n", SettingsProblem::BadFolder,
                                                           "/tmp"},
                                           BadSettingsCase{"empty name", "\"\"\r\n", SettingsProblem::BadFolder},
                                           BadSettingsCase{"unterminated text", "\"2003", SettingsProblem::Damaged}));

TEST_F(LauncherTest, EndOnEitherWindowEndsTheProgram) {
  start();
  QSignalSpy ends(launcher.get(), &Launcher::programEndRequested);
  click("Command2");  // "終了"
  EXPECT_EQ(ends.count(), 1);

  fixtures::CopySamples(program.path());
  ASSERT_TRUE(launcher->openMainWindow());
  // Closing the main window adds a second program-end signal to the one from the start screen's
  // end button.
  launcher->mainWindow()->close();  // the close box
  EXPECT_EQ(ends.count(), 2);
}

}  // namespace
}  // namespace tarvelo
