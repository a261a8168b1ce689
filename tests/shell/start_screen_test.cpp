// The start screen: layout, the year-folder test, the settings file written
// on every folder change, and the two captions of Command2.
#include "shell/start_screen.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "fixtures/whole_rows.h"
#include "platform/dir_list_box.h"
#include "platform/twips.h"
#include "shell_test_support.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using testing::AnswerAll;

const QString kNoFolderMessage = QString::fromUtf8("フォルダーが選択されていません");

class StartScreenTest : public ::testing::Test, public testing::TabDriver {
 protected:
  // Opens the start screen with Dir1 on `folder`; "新規" takes the year of `today`.
  void open(const fs::path& folder, QDate today = QDate(2004, 6, 1)) {
    AnswerAll(dialogs, kAnswerOk);
    screen = std::make_unique<StartScreen>(dialogs, program.appDir(), QString::fromStdString(folder.string()),
                                           [today] { return today; });
    testing::ShowAndWait(screen.get());
    drive(screen.get());
    mainWindowRequests = std::make_unique<QSignalSpy>(screen.get(), &StartScreen::mainWindowRequested);
    endRequests = std::make_unique<QSignalSpy>(screen.get(), &StartScreen::endProgramRequested);
  }
  QPushButton* command1() { return find<QPushButton>("Command1"); }
  QPushButton* command2() { return find<QPushButton>("Command2"); }
  DirListBox* dir1() { return find<DirListBox>("Dir1"); }

  // Double-clicks the entry of Dir1 that opens `folder`, as the user does.
  void openInDir1(const fs::path& folder) {
    const QString name = QString::fromStdString(folder.filename().string());
    for (int i = 0; i < dir1()->count(); ++i) {
      QListWidgetItem* item = dir1()->item(i);
      if (item->text().trimmed() != name) continue;
      dir1()->scrollToItem(item);
      const QRect rect = dir1()->visualItemRect(item).intersected(dir1()->viewport()->rect());
      // A double click is a click followed by a second press.
      QTest::mouseClick(dir1()->viewport(), Qt::LeftButton, {}, rect.center());
      QTest::mouseDClick(dir1()->viewport(), Qt::LeftButton, {}, rect.center());
      ASSERT_EQ(dir1()->path(), QString::fromStdString(folder.string()));
      return;
    }
    FAIL() << "Dir1 does not list " << folder;
  }

  testing::ProgramFolder program;
  Dialogs dialogs;
  std::unique_ptr<StartScreen> screen;
  std::unique_ptr<QSignalSpy> mainWindowRequests;
  std::unique_ptr<QSignalSpy> endRequests;
};

// A new year being built (a hidden folder beside the program) is never
// offered as a year; the year folders are.
TEST_F(StartScreenTest, AHiddenNewYearIsNotListed) {
  fs::create_directories(program.path() / "2003");
  fs::create_directories(program.path() / ".2004.4242-0.new");
  open(program.path());
  QStringList names;
  for (int i = 0; i < dir1()->count(); ++i) names << dir1()->item(i)->text().trimmed();
  EXPECT_TRUE(names.contains(QString::fromUtf8("2003"))) << names.join(",").toStdString();
  for (const QString& name : names) EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
}

// A program folder without a year folder: the picture's prompt to choose one
// cannot be followed, so a line of text beside the list says how to begin.
// With a year folder (one that "開始" takes) the screen is as designed.
struct HintCase {
  const char* name;
  std::vector<const char*> folders;  // in the program folder
  bool shown;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class StartHintTest : public StartScreenTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(StartHintTest, SaysHowToBeginOnlyWithoutAYearFolder) {
  for (const char* folder : GetParam().folders) fs::create_directories(program.path() / folder);
  open(program.path());
  ASSERT_EQ(has<QLabel>("StartHint"), GetParam().shown);
  if (!GetParam().shown) return;
  QLabel* hint = find<QLabel>("StartHint");
  EXPECT_EQ(hint->text(), QString::fromStdString(FirstStartHint()));
  EXPECT_TRUE(hint->isVisible());
  // Beside the list, whole within the window, clear of the list and buttons.
  EXPECT_TRUE(screen->rect().contains(hint->geometry()));
  for (QWidget* control : std::initializer_list<QWidget*>{dir1(), command1(), command2()})
    EXPECT_FALSE(hint->geometry().intersects(control->geometry())) << control->objectName().toStdString();
  EXPECT_LE(QFontMetrics(hint->font()).horizontalAdvance(hint->text()), hint->width());
  // The buttons and their captions stay as designed.
  EXPECT_EQ(command1()->text(), QString::fromUtf8("開始"));
  EXPECT_EQ(command2()->text(), QString::fromUtf8("終了"));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramFolders, StartHintTest,
    ::testing::Values(HintCase{"Empty", {}, true}, HintCase{"OnlyOtherFolders", {"prints", ".2004.4242-0.new"}, true},
                      HintCase{"AYearFolder", {"prints", "2003"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartScreenTest, OpensAsDesignedOnTheCurrentFolder) {
  open(program.path());
  EXPECT_TRUE(screen->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ((screen->windowFlags() & Qt::WindowType_Mask), Qt::Tool);  // no task bar entry
  EXPECT_EQ(screen->size(), TwipsSize(9615, 7125));
  testing::ExpectWholeRowsWithin(dir1(), TwipsRect(7080, 4680, 2055, 1560));
  EXPECT_EQ(dir1()->palette().color(QPalette::Base), QColor(224, 224, 224));
  EXPECT_EQ(dir1()->path(), QString::fromStdString(program.path().string()));
  EXPECT_EQ(command1()->geometry(), TwipsRect(7200, 6360, 735, 375));
  EXPECT_EQ(command2()->geometry(), TwipsRect(8280, 6360, 735, 375));
  EXPECT_EQ(command1()->text(), QString::fromUtf8("開始"));
  EXPECT_EQ(command2()->text(), QString::fromUtf8("終了"));
  for (QPushButton* button : {command1(), command2()}) {
    EXPECT_EQ(button->font().family(), QString::fromUtf8("ＭＳ Ｐ明朝"));
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 11.25);
    // The proportional Mincho must not fall back to a Gothic face.
    EXPECT_EQ(QFontInfo(button->font()).family(), QStringLiteral("IPAPMincho"));
  }
  // Opening the window is not a change of folder: nothing is written.
  EXPECT_FALSE(fs::exists(program.settingsFile()));
}

struct YearFolderCase {
  const char* name;  // folder Dir1 is open on; "" for the program folder itself
  bool passes;
};

class YearFolderTest : public StartScreenTest, public ::testing::WithParamInterface<YearFolderCase> {};

TEST_P(YearFolderTest, StartOpensTheMainWindowOnlyForAYearFolder) {
  const YearFolderCase c = GetParam();
  fs::path folder = program.path();
  if (*c.name) {
    folder /= fs::path(std::u8string(reinterpret_cast<const char8_t*>(c.name)));
    fs::create_directories(folder);
  }
  open(folder);
  click("Command1");

  if (c.passes) {
    EXPECT_EQ(mainWindowRequests->count(), 1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(command2()->text(), QString::fromUtf8("終了"));
  } else {
    EXPECT_EQ(mainWindowRequests->count(), 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, kNoFolderMessage);
    EXPECT_EQ(dialogs.shown()[0].buttons, Buttons::Ok);
    EXPECT_EQ(dialogs.shown()[0].icon, Icon::None);
    EXPECT_EQ(command2()->text(), QString::fromUtf8("新規"));
  }
  // The test only looks at the path: it writes nothing.
  EXPECT_FALSE(fs::exists(program.settingsFile()));
}

INSTANTIATE_TEST_SUITE_P(Folders, YearFolderTest,
                         ::testing::Values(YearFolderCase{"2003", true}, YearFolderCase{"1999", false},
                                           YearFolderCase{"ab20xy", true}, YearFolderCase{"", false},
                                           YearFolderCase{"20", false},
                                           // characters are counted, not bytes
                                           YearFolderCase{"令和2004", true}, YearFolderCase{"2004年度", false}));

TEST_F(StartScreenTest, EveryFolderOpenedInDir1IsRecordedInTheSettingsFile) {
  fs::create_directories(program.path() / "2003");
  fs::create_directories(program.path() / "2004");
  open(program.path());

  openInDir1(program.path() / "2003");
  EXPECT_EQ(program.settings(), "\"2003\"\r\n");

  openInDir1(program.path());  // back up: the last four characters of ".../Tarvelo"
  EXPECT_EQ(program.settings(), "\"velo\"\r\n");

  openInDir1(program.path() / "2004");
  EXPECT_EQ(program.settings(), "\"2004\"\r\n");
  EXPECT_TRUE(dialogs.shown().empty());
}

// The keyboard opens a folder as a double click does: the arrow keys move the
// highlight, Enter (either key) opens the highlighted folder.
TEST_F(StartScreenTest, EnterOnTheHighlightedFolderOpensIt) {
  fs::create_directories(program.path() / "2003");
  open(program.path());
  dir1()->setFocus();

  QTest::keyClick(dir1(), Qt::Key_Down);  // from the open folder to its first subfolder
  ASSERT_EQ(dir1()->currentItem()->text().trimmed(), QString::fromUtf8("2003"));
  QTest::keyClick(dir1(), Qt::Key_Return);
  EXPECT_EQ(dir1()->path(), QString::fromStdString((program.path() / "2003").string()));
  EXPECT_EQ(program.settings(), "\"2003\"\r\n");

  QTest::keyClick(dir1(), Qt::Key_Up);  // back up to the program folder
  QTest::keyClick(dir1(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(dir1()->path(), QString::fromStdString(program.path().string()));
  EXPECT_EQ(program.settings(), "\"velo\"\r\n");
  EXPECT_EQ(mainWindowRequests->count(), 0);  // opening a folder does not start
}

// However many folders there are, and whether a long name brings a
// horizontal scroll bar or not, no folder shows only half its row.
class FolderRowsTest : public StartScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FolderRowsTest, TheFolderListShowsWholeRows) {
  for (const char* year : {"2001", "2002", "2003", "2004", "2005", "2006", "2007", "2008"})
    fs::create_directories(program.path() / year);
  fs::create_directories(program.path() / GetParam());
  open(program.path());
  QCoreApplication::processEvents();
  testing::ExpectWholeRowsWithin(dir1(), TwipsRect(7080, 4680, 2055, 1560));
}

INSTANTIATE_TEST_SUITE_P(Names, FolderRowsTest,
                         ::testing::Values("short", "a_folder_whose_name_is_far_wider_than_the_list"),
                         [](const auto& info) { return info.index == 0 ? "ShortNames" : "ALongName"; });

TEST_F(StartScreenTest, AFolderChangeThatCannotBeRecordedShowsNothing) {
  fs::create_directories(program.path() / "2003");
  open(program.path());
  fs::create_directories(program.settingsFile());  // a folder where the file should go
  openInDir1(program.path() / "2003");
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(fs::is_directory(program.settingsFile()));
}

TEST_F(StartScreenTest, EndClosesTheProgramWithoutTheMainWindow) {
  open(program.path());
  click("Command2");
  EXPECT_EQ(endRequests->count(), 1);
  EXPECT_EQ(mainWindowRequests->count(), 0);
  EXPECT_FALSE(fs::exists(program.settingsFile()));
}

TEST_F(StartScreenTest, ClosedByTheWindowSystemTheProgramEndsInsteadOfRunningOnUnseen) {
  open(program.path());
  screen->close();
  EXPECT_EQ(endRequests->count(), 1);
  EXPECT_EQ(mainWindowRequests->count(), 0);
}

TEST_F(StartScreenTest, NewRecordsTheCurrentYearAndNeverOffersEndAgain) {
  open(program.path(), QDate(2004, 12, 31));
  click("Command1");  // the program folder is no year folder
  ASSERT_EQ(command2()->text(), QString::fromUtf8("新規"));
  click("Command1");  // failing again keeps "新規"
  EXPECT_EQ(command2()->text(), QString::fromUtf8("新規"));

  click("Command2");
  EXPECT_EQ(program.settings(), "\"2004\"\r\n");
  EXPECT_EQ(mainWindowRequests->count(), 1);
  EXPECT_EQ(endRequests->count(), 0);
  EXPECT_EQ(command2()->text(), QString::fromUtf8("新規"));
}

}  // namespace
}  // namespace tarvelo
