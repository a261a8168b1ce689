// The invoice registration form: what is stored in "invoice.dat", what is
// refused, the question on a wrong check digit, and a damaged file told once.
#include <gtest/gtest.h>

#include <fstream>

#include "core/messages.h"
#include "fixtures/year_folder.h"
#include "ledger/invoice_settings.h"
#include "tab_harness.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

// Drives the maintenance tab's invoice registration form through a harness and checks three places
// after each step: the bytes of "invoice.dat" in the year folder, `state.settings.invoice`, and
// the boxes on the page. A registration is seeded on disk, the settings are loaded, text is typed
// and the save button clicked; any messages and dialogs are then compared. Parameterized suites
// cover the typed spellings that are stored and the inputs that are refused. The last test builds
// the tab by hand to show that the damage warning comes from loading, before the page exists.
fs::path InvoiceFile(const TabHarness& t) { return t.dataDir() / "invoice.dat"; }

// Seeds a registration on disk without going through the form; the year folder is created first so
// there is somewhere to write it.
void WriteRegistration(const TabHarness& t, const std::string& number, const std::string& content) {
  fs::create_directories(t.dataDir());
  WriteInvoiceSettings(t.dataDir().string(), {number, content, ""});
}

TEST(InvoiceSettingsForm, ShowsTheDefaultContentAndWhatWasRead) {
  {
    TabHarness t;
    t.loadSettings();
    EXPECT_EQ(t.text("InvoiceRegNo"), QString());
    EXPECT_EQ(t.text("InvoiceContent"), U("商品代金"));
    EXPECT_EQ(t.text("InvoiceSave"), U("登録"));
    EXPECT_EQ(t.text("InvoiceHeading"), U("インボイス(適格請求書)"));
    EXPECT_EQ(t.text("InvoiceRegNoCaption"), U("登録番号:"));
    EXPECT_EQ(t.text("InvoiceContentCaption"), U("取引内容:"));
  }
  TabHarness t;
  WriteRegistration(t, "T7000012050002", "飲食代");
  t.loadSettings();
  EXPECT_EQ(t.text("InvoiceRegNo"), U("T7000012050002"));
  EXPECT_EQ(t.text("InvoiceContent"), U("飲食代"));
  EXPECT_TRUE(t.messages().isEmpty());
}

// What an input method types is stored as "T" and 13 half-width digits.
struct StoredCase {
  const char* name;
  const char* typed;
};

class InvoiceSettingsStoredTest : public ::testing::TestWithParam<StoredCase> {};

// Only the number is typed, so the stored line carries the default content; each field is quoted
// and the line ends in CR LF, with the content in CP932.
TEST_P(InvoiceSettingsStoredTest, IsStoredHalfWidth) {
  TabHarness t;
  t.loadSettings();
  t.type("InvoiceRegNo", U(GetParam().typed));
  t.click("InvoiceSave");
  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join('|').toStdString();
  EXPECT_EQ(fixtures::ReadBytes(InvoiceFile(t)), "\"T7000012050002\",\"" + fixtures::Sjis("商品代金") + "\"\r\n");
  EXPECT_EQ(t.state.settings.invoice.RegNo, "T7000012050002");
  EXPECT_EQ(t.text("InvoiceRegNo"), U("T7000012050002"));
}

// The lambda turns each case's name into its test name, so a failure reads as, for example,
// "Typed/InvoiceSettingsStoredTest.IsStoredHalfWidth/EmDash".
INSTANTIATE_TEST_SUITE_P(
    Typed, InvoiceSettingsStoredTest,
    ::testing::Values(StoredCase{"FullWidthWithHyphens", "Ｔ７０００－０１２０－５０００２"},
                      StoredCase{"HorizontalBar", "T7000\u2015012050002"},
                      StoredCase{"EmDash", "T7000\u2014012050002"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  const char* regNo;
  const char* content;
  std::string message;
};

class InvoiceSettingsRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// A refusal leaves the registration in force and the file as they were.
TEST_P(InvoiceSettingsRefusedTest, WritesNothing) {
  TabHarness t;
  // A registration already in force, so a refusal shows up as unchanged file bytes and an
  // unchanged RegNo.
  WriteRegistration(t, "T9234567890123", "商品代金");
  const std::string before = fixtures::ReadBytes(InvoiceFile(t));
  t.loadSettings();
  t.type("InvoiceRegNo", U(GetParam().regNo));
  t.type("InvoiceContent", U(GetParam().content));
  t.click("InvoiceSave");
  EXPECT_EQ(t.messages(), QStringList{U(GetParam().message)});
  EXPECT_EQ(fixtures::ReadBytes(InvoiceFile(t)), before);
  EXPECT_EQ(t.state.settings.invoice.RegNo, "T9234567890123");
}

// TwelveDigits has "T" and 12 digits, NoLetter has 13 digits with no "T", and LongContent has 21
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceSettingsRefusedTest,
    ::testing::Values(
        RefusedCase{"TwelveDigits", "T700001205000", "商品代金", RegistrationNumberRefused()},
        RefusedCase{"NoLetter", "7000012050002", "商品代金", RegistrationNumberRefused()},
        RefusedCase{"Letters", "T70000120500AB", "商品代金", RegistrationNumberRefused()},
        RefusedCase{"EmptyContent", "T7000012050002", "", InvoiceContentRefused(InvoiceContentFault::Empty)},
        RefusedCase{"LongContent", "T7000012050002", "一二三四五六七八九十一二三四五六七八九十一",
                    InvoiceContentRefused(InvoiceContentFault::TooLong)},
        // The content is told before the check digit is asked about.
        RefusedCase{"WrongCheckDigitAndEmptyContent", "T1234567890123", "",
                    InvoiceContentRefused(InvoiceContentFault::Empty)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InvoiceSettingsForm, WrongCheckDigitAsksAndOnlyOkWrites) {
  // Cancel runs first, then Ok, each in a fresh harness, so the file can only exist if that run's
  // answer wrote it.
  for (const int answer : {kAnswerCancel, kAnswerOk}) {
    TabHarness t;
    t.loadSettings();
    t.answers = {answer};
    t.type("InvoiceRegNo", U("T1234567890123"));
    t.click("InvoiceSave");
    ASSERT_EQ(t.dialogs.shown().size(), 1u);
    EXPECT_EQ(t.dialogs.shown()[0].prompt, U("登録番号の確認数字が合いません。このまま登録しますか？"));
    EXPECT_EQ(t.dialogs.shown()[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(t.dialogs.shown()[0].defaultButton, DefaultButton::Cancel);
    EXPECT_EQ(fs::exists(InvoiceFile(t)), answer == kAnswerOk);
    EXPECT_EQ(t.state.settings.invoice.RegNo, answer == kAnswerOk ? "T1234567890123" : "");
  }
}

// Saving an empty box still writes the file: the number field is empty and the content is kept.
TEST(InvoiceSettingsForm, EmptyBoxEndsTheRegistration) {
  TabHarness t;
  WriteRegistration(t, "T7000012050002", "商品代金");
  t.loadSettings();
  t.type("InvoiceRegNo", QString());
  t.click("InvoiceSave");
  EXPECT_TRUE(t.messages().isEmpty());
  EXPECT_FALSE(t.state.settings.invoice.registered());
  EXPECT_EQ(fixtures::ReadBytes(InvoiceFile(t)), "\"\",\"" + fixtures::Sjis("商品代金") + "\"\r\n");
}

// Without a year folder there is no place for the file: nothing is written,
// least of all beside the program's working folder.
TEST(InvoiceSettingsForm, WithoutAYearFolderNothingIsWritten) {
  TabHarness t;
  t.loadSettings();
  // The year folder is cleared after loading; the existence check uses a relative path, so it
  // looks in the working folder.
  t.state.settings.DataDir.clear();
  t.type("InvoiceRegNo", U("T7000012050002"));
  t.click("InvoiceSave");
  EXPECT_EQ(t.messages(), QStringList{U(NoYearFolder(YearFolderTask::Register))});
  EXPECT_FALSE(t.state.settings.invoice.registered());
  EXPECT_FALSE(fs::exists("invoice.dat"));
}

// The page is built only when first shown; the damage is told as the main
// window opens all the same, once, and saving again puts it right.
TEST(InvoiceSettingsForm, DamagedFileIsToldOnceAsTheWindowOpens) {
  fixtures::TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2003");
  // "T12" has too few digits, which makes the file damaged as read.
  std::ofstream(app.yearDir("2003") + "invoice.dat", std::ios::binary) << "\"T12\",\"x\"\r\n";
  MainState state;
  Dialogs dialogs;
  // Every dialog is answered OK, so the warning shown during loading does not block the test.
  AnswerAll(dialogs, kAnswerOk);
  MaintenanceTab tab(state, dialogs);
  state.settings = LoadSettings(app.appDir());
  tab.settingsLoaded();
  // The warning has already been counted here, so it comes from settingsLoaded and not from
  // building the page.
  ASSERT_FALSE(tab.isBuilt());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, U(InvoiceSettingsDamaged()));
  EXPECT_EQ(dialogs.shown()[0].icon, Icon::Warning);

  tab.show();
  TabDriver driver(&tab, &dialogs);
  // Building the page on first show must not warn a second time; the boxes show an empty number
  // and the default content.
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(driver.text("InvoiceRegNo"), QString());
  EXPECT_EQ(driver.text("InvoiceContent"), U("商品代金"));
  driver.type("InvoiceRegNo", U("T7000012050002"));
  driver.click("InvoiceSave");
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(state.settings.invoice.RegNo, "T7000012050002");
  // A good save clears the recorded problem.
  EXPECT_EQ(state.settings.invoice.problem, "");
}

}  // namespace
}  // namespace tarvelo::testing
