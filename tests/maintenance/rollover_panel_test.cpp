// The year-end rollover frame: its two questions, its result and its failures.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <fstream>
#include <cerrno>
#include <stdexcept>

#include "core/file_io.h"
#include "core/messages.h"
#include "fixtures/year_folder.h"
#include "tab_harness.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

const QString kDone = U("更新完了！終了してください。");
const QString kAlready = U("すでに更新済みです");
const QString kSure = U("本当に更新してもいいのですか？新しい年度のデーターは更新されます");

// A closing year 2003 with one sales item and "adl.dat", the settings read.
void PrepareYear(TabHarness& t) {
  fixtures::WriteKind(t.dataDir(), "uri", {{"山田商店", "外掛20日", {{3, "5000"}}, {{20, "5250"}}}});
  fixtures::WriteUserInfoFile(t.dataDir(), {"山田屋", "", "", "", "", "普通預金", ""}, "5");
  t.loadSettings();
}

TEST(RolloverFrame, OpensTheNextYearAndOffersToEndTheProgram) {
  TabHarness t;
  PrepareYear(t);
  const auto closing = fixtures::FolderBytes(t.dataDir());
  QSignalSpy endRequests(t.tab.get(), &TabPage::endProgramRequested);
  EXPECT_TRUE(t.find<QWidget>("Command19")->isHidden());

  t.click("Command6");

  ASSERT_EQ(t.dialogs.shown().size(), 1u);
  EXPECT_EQ(t.dialogs.shown()[0].prompt, kSure);
  EXPECT_EQ(t.dialogs.shown()[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(t.dialogs.shown()[0].icon, Icon::None);
  const fs::path next = t.app.path() / "2004";
  EXPECT_EQ(fixtures::FolderBytes(next).size(), 40u);
  EXPECT_EQ(fixtures::ReadBytes(next / "adl.dat"), closing.at("adl.dat"));
  EXPECT_EQ(fixtures::ReadBytes(next / "M-5URI.DAT"), fixtures::BlankDaysFileBytes({{"山田商店", "外掛20日"}}));
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(t.dataDir()), closing), std::vector<std::string>{});
  EXPECT_EQ(t.text("Label87"), kDone);
  EXPECT_FALSE(t.find<QWidget>("Command19")->isHidden());

  t.click("Command19");
  EXPECT_EQ(endRequests.count(), 1);
}

// Cancel to either question changes nothing on disk, not even a new folder.
TEST(RolloverFrame, CancelLeavesEveryFileAsItWas) {
  {
    TabHarness t;
    PrepareYear(t);
    t.answers = {kAnswerCancel};
    t.click("Command6");
    EXPECT_FALSE(fs::exists(t.app.path() / "2004"));
    EXPECT_EQ(t.text("Label87"), QString());
  }
  TabHarness t;
  PrepareYear(t);
  fixtures::WriteMonthFile(t.app.path() / "2004", "M-1URI.DAT", {{"山田商店", "外掛20日", {{9, "777"}}}});
  const auto entered = fixtures::FolderBytes(t.app.path() / "2004");
  for (const int answer : {kAnswerCancel, kAnswerRetry}) {
    t.dialogs.clearShown();
    t.answers = {answer, kAnswerCancel};
    t.click("Command6");
    ASSERT_GE(t.dialogs.shown().size(), 1u);
    EXPECT_EQ(t.dialogs.shown()[0].prompt, kAlready);
    EXPECT_EQ(t.dialogs.shown()[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(t.dialogs.shown()[0].icon, Icon::Warning);
    // Two presses of Enter must not replace a year's entries.
    EXPECT_EQ(t.dialogs.shown()[0].defaultButton, DefaultButton::Cancel);
    EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(t.app.path() / "2004"), entered),
              std::vector<std::string>{});
  }
  EXPECT_FALSE(t.find<QWidget>("Command19")->isVisible());

  // Retry and OK roll over again, replacing what the new year held.
  t.answers = {kAnswerRetry, kAnswerOk};
  t.click("Command6");
  EXPECT_EQ(fixtures::ReadBytes(t.app.path() / "2004" / "M-1URI.DAT"),
            fixtures::BlankDaysFileBytes({{"山田商店", "外掛20日"}}));
  EXPECT_EQ(t.text("Label87"), kDone);
}

// A damaged closing year, or a new year that cannot be written, is reported;
// the completion text and "終了" do not appear, and no new year exists.
TEST(RolloverFrame, AFailureIsReportedInsteadOfCompletion) {
  const struct {
    const char* label;
    bool damage;
    std::string said;
  } cases[] = {{"damaged closing file", true,
                RolloverNotDone(DamagedFileMessage(DataFileName(8, "uri", "M-8uri.DAT"), 34, Damage::EndsEarly))},
               {"full disk", false, RolloverNotDone(FileMessage("M-9URI.DAT", Situation::CannotSave, ENOSPC))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TabHarness t;
    PrepareYear(t);
    if (c.damage) std::ofstream(t.dataDir() / "M-8uri.DAT", std::ios::binary | std::ios::app) << "\"半端\"\r\n";
    int writes = 0;
    SetWriteFaultForTesting([&writes](const fs::path&) {
      if (++writes == 10) throw std::runtime_error("ディスクの空き容量が足りません");
    });
    t.click("Command6");
    SetWriteFaultForTesting(nullptr);

    ASSERT_EQ(t.messages().size(), 2);
    EXPECT_EQ(t.messages()[1], QString::fromStdString(c.said));
    EXPECT_EQ(t.text("Label87"), QString());
    EXPECT_TRUE(t.find<QWidget>("Command19")->isHidden());
    // Nothing of the new year is left, not even half of it in a hidden folder.
    for (const auto& entry : fs::directory_iterator(t.app.path()))
      EXPECT_TRUE(entry.path().filename() == "2003" || entry.path().filename() == "tarvelo.ini") << entry.path();
  }
}

// Without a year folder, or with one whose name is not a year, the message
// names the case and nothing is asked or written.
TEST(RolloverFrame, AYearFolderThatIsNotAYearIsNamed) {
  const struct {
    std::string year;
    std::string said;
  } cases[] = {{"", NoYearFolder(YearFolderTask::RollOver)}, {"abc", RolloverNotAYear("abc")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    TabHarness t(c.year);
    if (c.year.empty()) t.state.settings.DataDir.clear();
    t.click("Command6");
    EXPECT_EQ(t.messages(), QStringList{QString::fromStdString(c.said)});
    EXPECT_TRUE(fixtures::FolderBytes(t.app.path()).empty());
  }
}

}  // namespace
}  // namespace tarvelo::testing
