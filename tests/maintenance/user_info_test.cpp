// The user information form and the tax rate.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/file_io.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "fixtures/year_folder.h"
#include "ledger/month_table.h"
#include "maintenance/tax_rate_text.h"
#include "tab_harness.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

const std::vector<std::string> kTexts = {
    "山田屋, 本店", "東京都千代田区1-2-3", "03-1234-5678", "みずほ銀行", "神田支店", "普通預金", "1234567"};

// Without "adl.dat" the form offers the standard rate of 10 %; nothing is in
// force until it is saved (rate 0, factor 1, the file missing).
TEST(UserInfoForm, ShowsWhatTheMainWindowReadAndTenWithoutAFile) {
  {
    TabHarness t;
    t.loadSettings();
    EXPECT_EQ(t.text("Text9"), U("10"));
    EXPECT_EQ(t.text("Text8(0)"), QString());
    EXPECT_EQ(t.state.settings.TaxRate, Currency::fromInt(0));
    EXPECT_EQ(t.state.TaxFactor(), Currency::fromInt(1));
    EXPECT_EQ(t.state.settings.FileMissing, 1);
  }
  TabHarness t;
  fixtures::WriteUserInfoFile(t.dataDir(), kTexts, "2.5");
  t.loadSettings();
  for (int i = 0; i < 7; ++i) {
    const std::string name = "Text8(" + std::to_string(i) + ")";
    EXPECT_EQ(t.text(name.c_str()).toStdString(), kTexts[i]) << name;
  }
  EXPECT_EQ(t.text("Text9"), U("2.5"));
}

// In a new year folder the first "登録" creates the folder and "adl.dat";
// the new rate counts at once: a tax-exclusive 1,000 is then 1,080.
TEST(UserInfoForm, SavingCreatesTheFileAndTheNewRateCountsAtOnce) {
  TabHarness t;
  t.loadSettings();
  ASSERT_FALSE(fs::exists(t.dataDir()));
  for (int i = 0; i < 7; ++i) {
    const std::string name = "Text8(" + std::to_string(i) + ")";
    if (i != 5) t.type(name.c_str(), QString::fromStdString(kTexts[i]));
  }
  t.click("Option5(1)");
  EXPECT_EQ(t.text("Text8(5)"), U("当座預金"));
  t.type("Text9", U("8"));
  t.click("Command17(0)");

  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  std::vector<std::string> expected = kTexts;
  expected[5] = "当座預金";
  const fs::path reference = t.app.path() / "reference";
  fixtures::WriteUserInfoFile(reference, expected, "8");
  EXPECT_EQ(fixtures::ReadBytes(t.dataDir() / "adl.dat"), fixtures::ReadBytes(reference / "adl.dat"));
  EXPECT_EQ(t.state.settings.TaxRate, Currency::fromInt(8));
  EXPECT_EQ(t.state.settings.FileMissing, 0);

  fixtures::WriteMonthFile(t.dataDir(), "M-4uri.DAT", {{"山田商店", "外掛20日", {{10, "1000"}}}});
  MonthTable april;
  april.FileMonth = "-4";
  april.FileKind = "uri";
  TukiLoad(april, t.dataDir().string() + "/", t.state.TaxFactor());
  EXPECT_EQ(april.MonthTotal, Currency::fromInt(1080));

  // Saving again writes the same file again; nothing accumulates.
  const std::string first = fixtures::ReadBytes(t.dataDir() / "adl.dat");
  t.click("Command17(0)");
  EXPECT_EQ(fixtures::ReadBytes(t.dataDir() / "adl.dat"), first);
}

// A new user who saves the form as it stands gets the standard rate.
TEST(UserInfoForm, ANewYearSavedAsItStandsGetsTenPercent) {
  TabHarness t;
  t.loadSettings();
  t.click("Command17(0)");
  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  UserInfo inFile;
  ASSERT_TRUE(ReadUserInfo(t.dataDir().string() + "/", inFile));
  EXPECT_EQ(inFile.TaxRate, Currency::fromInt(10));
  EXPECT_EQ(t.state.TaxFactor(), Currency::fromRaw(11000));
}

// A rate that is not a number, or a text the file cannot hold: a message,
// the file untouched, the earlier rate still in force.
TEST(UserInfoForm, WhatCannotBeSavedIsRefusedAndTheEarlierRateStays) {
  const struct {
    const char* field;
    const char* typed;
    std::string said;
  } cases[] = {
      {"Text9", "", TaxRateUnreadable("", kMaxTaxRate)},
      {"Text9", "abc", TaxRateUnreadable("abc", kMaxTaxRate)},
      {"Text9", "8%", TaxRateUnreadable("8%", kMaxTaxRate)},
      {"Text8(0)", "\"山田屋\"", UnstorableField("社名", UnstorableText("\"山田屋\"", Unstorable::DoubleQuote))},
      {"Text8(1)", "東京\xF0\x9F\x8F\xA2",
       UnstorableField("住所", UnstorableText("東京\xF0\x9F\x8F\xA2", Unstorable::Character, "\xF0\x9F\x8F\xA2"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TabHarness t;
    fixtures::WriteUserInfoFile(t.dataDir(), kTexts, "5");
    t.loadSettings();
    const std::string before = fixtures::ReadBytes(t.dataDir() / "adl.dat");
    t.type("Text9", U("10"));
    t.type(c.field, U(c.typed));
    t.click("Command17(0)");

    ASSERT_EQ(t.messages().size(), 1);
    EXPECT_EQ(t.messages()[0], QString::fromStdString(c.said));
    EXPECT_EQ(fixtures::ReadBytes(t.dataDir() / "adl.dat"), before);
    EXPECT_EQ(t.state.settings.TaxRate, Currency::fromInt(5));
    EXPECT_EQ(t.state.TaxFactor(), Currency::fromRaw(10500));
  }
}

// The file is in place but the disk did not confirm the folder's flush: the
// user is told so, and the new values are the ones in force, since they are
// what the file holds.
TEST(UserInfoForm, SavedButUnconfirmedKeepsTheNewValuesInForce) {
  TabHarness t;
  fixtures::WriteUserInfoFile(t.dataDir(), kTexts, "5");
  t.loadSettings();
  t.type("Text8(0)", U("川口工務店"));
  t.type("Text9", U("8"));
  SetFolderSyncFaultForTesting([](const fs::path&) { return EIO; });
  t.click("Command17(0)");
  SetFolderSyncFaultForTesting(nullptr);

  ASSERT_EQ(t.messages().size(), 1);
  EXPECT_EQ(t.messages()[0], QString::fromStdString(UserInfoSavedUnconfirmed(
                                 FileMessage(t.dataDir() / "adl.dat", Situation::SavedUnconfirmed, EIO))));
  UserInfo inFile;
  ASSERT_TRUE(ReadUserInfo(t.dataDir().string() + "/", inFile));
  EXPECT_EQ(inFile.UserCompany, "川口工務店");
  EXPECT_EQ(t.state.settings.user.UserCompany, "川口工務店");
  EXPECT_EQ(t.state.settings.TaxRate, Currency::fromInt(8));
  EXPECT_EQ(t.state.TaxFactor(), Currency::fromRaw(10800));
}

}  // namespace
}  // namespace tarvelo::testing
