// The year-end rollover as plain functions over year folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/error.h"
#include "core/file_io.h"
#include "core/file_set_change.h"
#include "fixtures/killed_child.h"
#include "fixtures/year_folder.h"
#include "ledger/kind.h"
#include "ledger/year_folder_opening.h"
#include "maintenance/rollover.h"

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

using fixtures::Row;

void RollOver(const fs::path& closing, const fs::path& next, const UserInfo& user) {
  WriteNewYear(next, closing, BuildNewYear(closing.string() + "/", user));
}

std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

UserInfo SomeUser() {
  UserInfo user;
  user.UserCompany = "山田屋";
  user.UserAccountType = "普通預金";
  user.TaxRate = Currency::fromInt(8);
  return user;
}

TEST(NextYearFolder, IsTheFollowingFourDigitYear) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"2003", "2004"},       {"1999", "2000"},      {"0999", "1000"},        {"9999", std::nullopt},
      {"abcd", std::nullopt}, {"200", std::nullopt}, {"20033", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [folder, next] : cases) EXPECT_EQ(NextYearFolder(folder), next) << folder;
}

// One kind whose items show every rule of the carry: only a non-zero sum of
// the booked amounts of January .. December carries an item, and the new
// previous December holds the closing December's figures unchanged.
TEST(Rollover, CarriesItemsWithANonZeroYearAndTheirDecemberFigures) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2003");
  std::map<int, std::vector<Row>> months;
  for (int m = 0; m <= 12; ++m) {
    std::vector<Row> rows = {{"返品で相殺", "外掛20日"},
                             {"前年のみ", "内現**"},
                             {"入金のみ", "外掛月末"},
                             {"掛売先", "外掛20日"},
                             {"端数", "無現**"}};
    if (m == 3) rows[0].amount[4] = "1000";
    if (m == 10) rows[0].amount[9] = "-1000";
    if (m == 0) rows[1].amount[15] = "5000";
    rows[2].settled[10] = "3000";
    if (m == 5) rows[3].amount[1] = "100";
    if (m == 12) {
      rows[3].amount[10] = "50000";
      rows[3].settled[25] = "20000";
      rows[4].amount[3] = "1051.05";
      rows[4].settled[3] = "-0.5";
    }
    if (m == 6) rows[4].amount[30] = "0.5";
    months[m] = rows;
  }
  fixtures::WriteKind(closing, "uri", {}, months);
  const auto closingBefore = fixtures::FolderBytes(closing);

  RollOver(closing, app.path() / "2004", SomeUser());

  const auto files = fixtures::FolderBytes(app.path() / "2004");
  ASSERT_EQ(files.size(), 40u);
  const std::vector<Row> carried = {months[12][3], months[12][4]};
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(files.at(MonthFileName(MonthSuffix(m), "URI")), fixtures::BlankDaysFileBytes(carried)) << m;
  EXPECT_EQ(files.at("M-0URI.DAT"), fixtures::MonthFileBytes(carried));
  // Kinds without files get thirteen empty files.
  for (const char* kind : {"SHI", "KEI"})
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(files.at(MonthFileName(MonthSuffix(m), kind)), "") << kind << m;
  EXPECT_EQ(files.at("adl.dat"), EncodeUserInfo(SomeUser()));
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(closing), closingBefore), std::vector<std::string>{});
}

// The checked-in sample year, rolled over: the new months read back as zeros
// with exactly the sample's carried items, and the new previous December
// holds 2003's December. The sample's own 2004 was written by another
// program from the same rules; the files agree byte for byte.
TEST(Rollover, SampleYear2003BecomesTheSampleYear2004) {
  fixtures::TempAppDir app;
  fixtures::CopySamples(app.path());
  fs::remove_all(app.path() / "2004");
  const fs::path closing = app.path() / "2003";
  UserInfo user;
  ASSERT_TRUE(ReadUserInfo(closing.string() + "/", user));

  RollOver(closing, app.path() / "2004", user);

  const fs::path reference = fs::path(TARVELO_SAMPLES_DIR) / "2004";
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(app.path() / "2004"), fixtures::FolderBytes(reference)),
            std::vector<std::string>{});
  for (const char* kind : {"URI", "SHI", "KEI"}) {
    const std::vector<MonthRow> december =
        ParseMonthFile(fixtures::ReadBytes(MonthFilePath(closing.string() + "/", "-12", kind)), "december");
    const std::vector<MonthRow> previous =
        ParseMonthFile(fixtures::ReadBytes(app.path() / "2004" / MonthFileName("-0", kind)), "-0");
    const std::vector<MonthRow> march =
        ParseMonthFile(fixtures::ReadBytes(app.path() / "2004" / MonthFileName("-3", kind)), "-3");
    ASSERT_EQ(previous.size(), march.size()) << kind;
    for (std::size_t r = 0; r < march.size(); ++r) {
      EXPECT_EQ(march[r].name, previous[r].name);
      for (int d = 1; d <= kDays; ++d) {
        EXPECT_TRUE(march[r].amount[d].isZero() && march[r].settled[d].isZero());
      }
      const auto same = std::find_if(december.begin(), december.end(),
                                     [&](const MonthRow& row) { return row.name == previous[r].name; });
      ASSERT_NE(same, december.end()) << previous[r].name;
      EXPECT_EQ(previous[r].amount, same->amount) << previous[r].name;
      EXPECT_EQ(previous[r].settled, same->settled) << previous[r].name;
    }
  }
}

// A kind for which December is missing still carries its items (the list of
// the fullest month), with zero previous-December figures.
TEST(Rollover, AMissingMonthCountsAsAFileWithoutRows) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2003");
  fixtures::WriteKind(closing, "shi", {{"丸富食品", "外掛月末", {{5, "700"}}, {{5, "700"}}}});
  fs::remove(closing / "M-12shi.DAT");
  fs::remove(closing / "M-4shi.DAT");

  RollOver(closing, app.path() / "2004", SomeUser());

  EXPECT_EQ(fixtures::ReadBytes(app.path() / "2004" / "M-0SHI.DAT"),
            fixtures::MonthFileBytes({{"丸富食品", "外掛月末"}}));
  EXPECT_EQ(fixtures::ReadBytes(app.path() / "2004" / "M-7SHI.DAT"),
            fixtures::BlankDaysFileBytes({{"丸富食品", "外掛月末"}}));
}

TEST(Rollover, ADamagedClosingFileStopsItBeforeAnythingIsWritten) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2003");
  fixtures::WriteKind(closing, "kei", {{"家賃", "無現**", {{1, "80000"}}}});
  std::ofstream(closing / "M-9kei.DAT", std::ios::binary | std::ios::app) << "\"途中で終わる\",\"無現**\"\r\n1,1\r\n";

  try {
    BuildNewYear(closing.string() + "/", SomeUser());
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("M-9kei.DAT"), std::string::npos) << e.what();
  }
}

TEST(Rollover, NeverWritesIntoTheClosingYear) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2003");
  fixtures::WriteKind(closing, "uri", {{"山田商店", "外掛20日", {{1, "1000"}}}});
  const auto before = fixtures::FolderBytes(closing);

  EXPECT_THROW(WriteNewYear(closing / ".", closing, BuildNewYear(closing.string() + "/", SomeUser())), FileError);
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(closing), before), std::vector<std::string>{});
}

// A write that fails part-way writes nothing: a new year does not appear,
// not even half built, and an existing one keeps its files. A repeated
// rollover replaces files the new year already holds under another letter
// case instead of adding a second file beside them.
TEST(Rollover, AFailedWriteWritesNothingAndARepeatReplacesExistingFiles) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2003");
  fixtures::WriteKind(closing, "uri", {{"山田商店", "外掛20日", {{1, "1000"}}}});
  const fs::path next = app.path() / "2004";
  const auto failFifthWrite = [] {
    auto writes = std::make_shared<int>(0);
    SetWriteFaultForTesting([writes](const fs::path&) {
      if (++*writes == 5) throw std::runtime_error("ディスクの空き容量が足りません");
    });
  };

  for (const bool yearExists : {false, true}) {
    SCOPED_TRACE(yearExists ? "the new year exists" : "no new year yet");
    if (yearExists) fixtures::WriteMonthFile(next, "M-3URI.DAT", {{"山田商店", "外掛20日", {{2, "999"}}}});
    const auto appBefore = NamesIn(app.path());
    const auto nextBefore = yearExists ? fixtures::FolderBytes(next) : std::map<std::string, std::string>{};
    failFifthWrite();
    try {
      RollOver(closing, next, SomeUser());
      ADD_FAILURE() << "no error";
    } catch (const SavedUnconfirmed&) {
      ADD_FAILURE() << "reported as written";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("空き容量が足りません"), std::string::npos) << e.what();
    }
    SetWriteFaultForTesting(nullptr);
    EXPECT_EQ(NamesIn(app.path()), appBefore);
    if (yearExists) {
      EXPECT_EQ(fixtures::FolderBytes(next), nextBefore);
    }
  }

  RollOver(closing, next, SomeUser());
  const auto files = fixtures::FolderBytes(next);
  EXPECT_EQ(files.size(), 40u);
  EXPECT_EQ(files.count("M-3uri.DAT"), 0u);
  EXPECT_EQ(files.at("M-3URI.DAT"), fixtures::BlankDaysFileBytes({{"山田商店", "外掛20日"}}));
}

// --- a crash at every step ---------------------------------------------------

struct RolloverCrash {
  const char* label;
  bool newYearExists;  // a repeated rollover ("すでに更新済みです", Retry)
};

class RolloverCrashTest : public ::testing::TestWithParam<RolloverCrash> {};

// A child process rolls 2003 over and is killed (SIGKILL) at the k-th step
// of writing the new year. When a year is next opened, the new year is
// absent (or as it was) or complete, nothing of ours is left beside the
// program, and the closing year never changes.
TEST_P(RolloverCrashTest, TheNewYearIsAbsentOrCompleteAfterTheNextOpening) {
  const RolloverCrash& c = GetParam();
  bool sawBefore = false;
  bool sawComplete = false;
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE("killed at step " + std::to_string(killAt));
    fixtures::TempAppDir app;
    const fs::path closing = app.yearDir("2003");
    fixtures::WriteKind(closing, "uri", {{"山田商店", "外掛20日", {{1, "1000"}}}});
    fixtures::WriteKind(closing, "kei", {{"家賃", "無現**", {{25, "50000"}}}});
    fixtures::WriteUserInfoFile(closing, {"山田屋", "", "", "", "", "普通預金", ""}, "8");
    const fs::path next = app.path() / "2004";
    if (c.newYearExists) fixtures::WriteKind(next, "uri", {{"古い項目", "外現**", {{3, "77"}}}});
    const auto closingBefore = fixtures::FolderBytes(closing);
    const auto nextBefore = c.newYearExists ? fixtures::FolderBytes(next) : std::map<std::string, std::string>{};
    const std::vector<NewYearFile> files = BuildNewYear(closing.string() + "/", SomeUser());

    const bool finished = fixtures::RunKilledAtStep(killAt, [&] {
      WriteNewYear(next, closing, files);
      return true;
    });
    ASSERT_FALSE(::testing::Test::HasFailure());

    PrepareYearFolder(app.appDir(), closing.string() + "/");
    EXPECT_EQ(fixtures::FolderBytes(closing), closingBefore);
    std::set<std::string> expectedNames{"2003"};
    const bool nextThere = fs::exists(next);
    if (nextThere) expectedNames.insert("2004");
    ASSERT_EQ(NamesIn(app.path()), expectedNames) << "something of ours was left beside the program";
    const auto nextNow = nextThere ? fixtures::FolderBytes(next) : std::map<std::string, std::string>{};
    if (nextThere) {
      ASSERT_EQ(NamesIn(next).size(), nextNow.size()) << "a stray entry in the new year";
    }
    if (nextNow == nextBefore) {
      ASSERT_FALSE(sawComplete) << "the old state came back after the new one";
      sawBefore = true;
    } else {
      ASSERT_EQ(nextNow.size(), 40u);
      for (const NewYearFile& file : files)
        ASSERT_EQ(nextNow.at(FindFileIgnoringCase(next, file.name).filename().string()), file.bytes) << file.name;
      sawComplete = true;
    }
    if (finished) break;
    ASSERT_LT(killAt, 400) << "the rollover never finished";
  }
  EXPECT_TRUE(sawBefore);
  EXPECT_TRUE(sawComplete);
}

INSTANTIATE_TEST_SUITE_P(Cases, RolloverCrashTest,
                         ::testing::Values(RolloverCrash{"FirstRollover", false},
                                           RolloverCrash{"RepeatedRollover", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The invoice registration goes into the new year as it was; a year without
// one gives none.
TEST(Rollover, CarriesTheInvoiceRegistrationAsItIs) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2018");
  RollOver(closing, app.path() / "2019", SomeUser());
  EXPECT_FALSE(fs::exists(app.path() / "2019" / "invoice.dat"));

  const std::string bytes = "\"T7000012050002\",\"" + fixtures::Sjis("飲食代") + "\"\r\n";
  WriteWholeFile(closing / "invoice.dat", bytes);
  RollOver(closing, app.path() / "2020", SomeUser());
  EXPECT_EQ(fixtures::ReadBytes(app.path() / "2020" / "invoice.dat"), bytes);
}

// Rolled over, the registration changed in the new year, rolled over again:
// the new year keeps its own registration (under whatever letter case it has
// there), while a new year without one still receives the closing year's.
TEST(Rollover, ASecondRolloverKeepsTheNewYearsOwnRegistration) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2018");
  const fs::path next = app.path() / "2019";
  const std::string closingBytes = "\"T7000012050002\",\"" + fixtures::Sjis("飲食代") + "\"\r\n";
  const std::string changedBytes = "\"T9234567890123\",\"" + fixtures::Sjis("商品代金") + "\"\r\n";
  WriteWholeFile(closing / "invoice.dat", closingBytes);
  RollOver(closing, next, SomeUser());
  ASSERT_EQ(fixtures::ReadBytes(next / "invoice.dat"), closingBytes);

  fs::remove(next / "invoice.dat");
  WriteWholeFile(next / "INVOICE.DAT", changedBytes);
  RollOver(closing, next, SomeUser());
  EXPECT_EQ(fixtures::ReadBytes(next / "INVOICE.DAT"), changedBytes);
  EXPECT_FALSE(fs::exists(next / "invoice.dat"));

  fs::remove(next / "INVOICE.DAT");
  RollOver(closing, next, SomeUser());
  EXPECT_EQ(fixtures::ReadBytes(next / "invoice.dat"), closingBytes);
}

// The reduced items carried into the new year stay reduced; the new year
// starts, in its previous December and every month, at the closing December's
// reduced rate. A repeated rollover keeps the new year's own file; a year
// that never used reduced rates gives the new year no such file.
TEST(Rollover, CarriesTheReducedItemsAtDecembersRate) {
  fixtures::TempAppDir app;
  const fs::path closing = app.yearDir("2027");
  fixtures::WriteKind(closing, "uri", {{"持ち帰り", "外現**", {{5, "1000"}}}, {"店内飲食", "外現**", {{5, "1000"}}},
                                        {"旧メニュー", "外現**"}});
  RollOver(closing, app.path() / "2028", SomeUser());
  EXPECT_FALSE(fs::exists(app.path() / "2028" / "zeiritsu.dat"));

  WriteWholeFile(closing / "zeiritsu.dat", fixtures::Sjis("\"軽減\",8,8,8,8,1,1,1,1,1,1,1,1,1\r\n"
                                                           "\"URI\",\"持ち帰り\"\r\n\"URI\",\"旧メニュー\"\r\n"));
  const fs::path next = app.path() / "2029";
  RollOver(closing, next, SomeUser());
  EXPECT_EQ(fixtures::ReadBytes(next / "zeiritsu.dat"),
            fixtures::Sjis("\"軽減\",1,1,1,1,1,1,1,1,1,1,1,1,1\r\n\"URI\",\"持ち帰り\"\r\n"));

  const std::string changed = fixtures::Sjis("\"軽減\",1,1,1,1,1,1,1,1,1,8,8,8,8\r\n\"URI\",\"持ち帰り\"\r\n");
  WriteWholeFile(next / "zeiritsu.dat", changed);
  RollOver(closing, next, SomeUser());
  EXPECT_EQ(fixtures::ReadBytes(next / "zeiritsu.dat"), changed);
}

}  // namespace
}  // namespace tarvelo
