// The backup frame over drives that are folders of the test.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "core/messages.h"
#include "fixtures/whole_rows.h"
#include "fixtures/year_folder.h"
#include "platform/dir_list_box.h"
#include "platform/drive_list_box.h"
#include "platform/twips.h"
#include "tab_harness.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

// Two "drives": the disk that holds the program folder, and a removable
// medium whose readiness the test controls.
struct Drives {
  explicit Drives(TabHarness& t) : disk(t.app.path() / "disk"), medium(t.app.path() / "medium") {
    fs::create_directories(disk);
    fs::create_directories(medium);
    DriveSource source;
    source.volumes = [this] {
      return QList<DriveVolume>{{QString::fromStdString(disk.string()), U("ディスク")},
                                {QString::fromStdString(medium.string()), U("USB")}};
    };
    source.isReady = [this](const QString& root) { return root.toStdString() != medium.string() || *mediumReady; };
    for (const char* name : {"Drive1", "Drive2"}) t.find<DriveListBox>(name)->setDriveSource(source);
  }
  fs::path disk;
  fs::path medium;
  std::shared_ptr<bool> mediumReady = std::make_shared<bool>(true);
};

// The year folder 2003 on the disk, as the user opens it in Dir1.
fs::path OpenSourceYear(TabHarness& t, const Drives& drives) {
  const fs::path year = drives.disk / "2003";
  fixtures::CopySamples(drives.disk / "samples");
  fs::rename(drives.disk / "samples" / "2003", year);
  fs::copy_file(drives.disk / "samples" / "tarvelo.ini", year / "tarvelo.ini");
  t.find<DirListBox>("Dir1")->setPath(QString::fromStdString(year.string()));
  return year;
}

TEST(BackupFrame, CopiesTheYearToTheMediumStepByStep) {
  TabHarness t;
  Drives drives(t);
  for (const char* name : {"Drive2", "Dir2", "Command18(0)"}) EXPECT_FALSE(t.enabled(name)) << name;
  EXPECT_TRUE(t.text("Command18(0)").isEmpty());
  EXPECT_FALSE(t.find<QAbstractButton>("Command18(0)")->icon().isNull());

  const fs::path year = OpenSourceYear(t, drives);
  EXPECT_TRUE(t.enabled("Drive2"));
  EXPECT_FALSE(t.enabled("Dir2"));
  t.pick("Drive2", QString::fromStdString(drives.medium.string()) + U("  [USB]"));
  EXPECT_TRUE(t.enabled("Dir2"));
  EXPECT_EQ(t.find<DirListBox>("Dir2")->path().toStdString(), drives.medium.string());
  EXPECT_TRUE(t.enabled("Command18(0)"));

  t.click("Command18(0)");
  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  EXPECT_EQ(t.text("Label112"), U("コピー終了"));
  auto expected = fixtures::FolderBytes(year);
  expected.erase("tarvelo.ini");
  EXPECT_EQ(expected.size(), 40u);
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(drives.medium), expected), std::vector<std::string>{});

  // A change of tab: the status emptied, the destination disabled again,
  // the source kept.
  t.tab->resetStep(ResetStep::InventoryAndBackupStatus);
  EXPECT_EQ(t.text("Label112"), QString());
  t.tab->resetStep(ResetStep::InvoiceCreditAndBackupTarget);
  for (const char* name : {"Drive2", "Dir2", "Command18(0)"}) EXPECT_FALSE(t.enabled(name)) << name;
  EXPECT_EQ(t.find<DirListBox>("Dir1")->path().toStdString(), year.string());
}

// Both folder lists show whole rows at their places, over a disk and a
// medium with more folders than a list can show.
TEST(BackupFrame, TheFolderListsShowWholeRows) {
  TabHarness t;
  Drives drives(t);
  for (const fs::path& root : {drives.disk, drives.medium})
    for (int year = 2001; year <= 2009; ++year) fs::create_directories(root / std::to_string(year));
  t.find<DirListBox>("Dir1")->setPath(QString::fromStdString(drives.disk.string()));
  t.pick("Drive2", QString::fromStdString(drives.medium.string()) + U("  [USB]"));
  QCoreApplication::processEvents();

  ExpectWholeRowsWithin(t.find<DirListBox>("Dir1"), TwipsRect(150, 930, 2550, 1560));
  ExpectWholeRowsWithin(t.find<DirListBox>("Dir2"), TwipsRect(2940, 930, 2550, 1560));
}

// A medium that is not ready: "FDをセットしてください" with Retry and Cancel.
// Retry after inserting it opens it; Cancel leaves both lists as they were.
TEST(BackupFrame, ADriveThatIsNotReadyOffersRetryAndCancel) {
  TabHarness t;
  Drives drives(t);
  OpenSourceYear(t, drives);
  *drives.mediumReady = false;
  const QString mediumEntry = QString::fromStdString(drives.medium.string()) + U("  [USB]");
  const QString dir2Before = t.find<DirListBox>("Dir2")->path();
  const QString drive2Before = t.find<DriveListBox>("Drive2")->currentText();

  t.answers = {kAnswerRetry, kAnswerCancel};
  t.pick("Drive2", mediumEntry);
  ASSERT_EQ(t.dialogs.shown().size(), 2u);
  for (const Dialogs::Shown& shown : t.dialogs.shown()) {
    EXPECT_EQ(shown.prompt, U("FDをセットしてください"));
    EXPECT_EQ(shown.buttons, Buttons::RetryCancel);
  }
  EXPECT_EQ(t.find<DriveListBox>("Drive2")->currentText(), drive2Before);
  EXPECT_EQ(t.find<DirListBox>("Dir2")->path(), dir2Before);
  EXPECT_FALSE(t.enabled("Dir2"));
  EXPECT_FALSE(t.enabled("Command18(0)"));

  t.dialogs.clearShown();
  t.dialogs.setScriptedAnswerer([&drives](const Dialogs::Shown&) {
    *drives.mediumReady = true;  // the user inserts the medium, then Retry
    return kAnswerRetry;
  });
  t.pick("Drive2", mediumEntry);
  EXPECT_EQ(t.dialogs.shown().size(), 1u);
  EXPECT_EQ(t.find<DirListBox>("Dir2")->path().toStdString(), drives.medium.string());
  EXPECT_TRUE(t.enabled("Command18(0)"));
}

// A drive that answers as ready but cannot be opened is an error the frame
// cannot recover from: the user is told, and the program ends.
TEST(BackupFrame, ADriveThatCannotBeOpenedEndsTheProgramAfterTheMessage) {
  TabHarness t;
  Drives drives(t);
  OpenSourceYear(t, drives);
  fs::remove_all(drives.medium);
  fixtures::WriteSettingsFileRaw(drives.medium.parent_path(), "2003");
  fs::rename(drives.medium.parent_path() / "tarvelo.ini", drives.medium);  // a file, not a folder
  QSignalSpy ended(t.tab.get(), &TabPage::endProgramRequested);

  t.pick("Drive2", QString::fromStdString(drives.medium.string()) + U("  [USB]"));
  ASSERT_EQ(t.dialogs.shown().size(), 1u);
  EXPECT_EQ(t.dialogs.shown()[0].prompt, U("予期できないエラーが発生しましたので終了します"));
  EXPECT_EQ(t.dialogs.shown()[0].buttons, Buttons::Ok);
  EXPECT_EQ(t.dialogs.shown()[0].icon, Icon::None);
  EXPECT_EQ(ended.count(), 1);
}

TEST(BackupFrame, ACopyThatIsNotCompleteIsReportedWithoutTheEndText) {
  TabHarness t;
  Drives drives(t);
  const fs::path empty = drives.disk / "empty";
  fs::create_directories(empty);
  t.find<DirListBox>("Dir1")->setPath(QString::fromStdString(empty.string()));
  t.pick("Drive2", QString::fromStdString(drives.medium.string()) + U("  [USB]"));
  t.click("Command18(0)");

  ASSERT_EQ(t.messages().size(), 1);
  EXPECT_EQ(t.messages()[0], QString::fromStdString(BackupNothingToCopy("empty")));
  EXPECT_EQ(t.text("Label112"), QString());
}

}  // namespace
}  // namespace tarvelo::testing
