// Item registration over the thirteen month files of a kind, without widgets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>

#include "core/error.h"
#include "core/messages.h"
#include "core/file_io.h"
#include "fixtures/killed_child.h"
#include "fixtures/year_folder.h"
#include "ledger/kind.h"
#include "maintenance/item_registration.h"
#include "maintenance/kind_files.h"
#include "core/file_set_change.h"
#include "ledger/year_folder_opening.h"

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

using fixtures::Row;

const Currency kFactor = Currency::fromRaw(10500);  // rate 5

// Two items whose amounts differ in every month, with fractions, negatives
// and settled amounts, so a change that loses or shifts a figure shows.
std::vector<Row> MonthRows(int m) {
  return {
      {"山田商店", "外掛20日", {{5, std::to_string(1000 + m)}, {20, "-300"}}, {{20, std::to_string(700 + m)}}},
      {"株式会社ｱｵﾊﾞ, 本社", "内現**", {{1, "1051.05"}, {31, std::to_string(m * 10)}}, {{1, "1051.05"}}},
  };
}

std::map<int, std::vector<Row>> YearOfTwoItems() {
  std::map<int, std::vector<Row>> months;
  for (int m = 0; m <= 12; ++m) months[m] = MonthRows(m);
  return months;
}

void WriteYearOfTwoItems(const fs::path& dir) { fixtures::WriteKind(dir, "uri", {}, YearOfTwoItems()); }

std::vector<ItemLine> Shown(const std::string& dataDir) {
  KindBuffers scratch;
  return ReadKindItems(scratch, dataDir, "uri", kFactor).items;
}

std::string FileOf(int m) { return MonthFileName(MonthSuffix(m), "uri"); }

class ItemRegistration : public ::testing::Test {
 protected:
  fixtures::TempAppDir app;
  KindBuffers buffers;
};

TEST_F(ItemRegistration, FirstItemOfAFreshYearFolderCreatesTheFolderAndThirteenFiles) {
  const std::string dataDir = app.appDir() + "2005/";  // not created yet
  for (const auto& [attr, label] : {std::pair{"外現**", "cash"}, std::pair{"外掛20日", "credit"}}) {
    SCOPED_TRACE(label);
    fs::remove_all(dataDir);
    const RegisterResult result =
        RegisterItem(buffers, dataDir, "uri", kFactor, {}, {ItemChange::Mode::Add, 0, "山田商店", attr});
    EXPECT_TRUE(result.written) << result.problem;
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(result.items, (std::vector<ItemLine>{{"山田商店", attr}}));
    const auto files = fixtures::FolderBytes(dataDir);
    ASSERT_EQ(files.size(), 13u);
    for (int m = 0; m <= 12; ++m)
      EXPECT_EQ(files.at(FileOf(m)), fixtures::MonthFileBytes({{"山田商店", attr}})) << FileOf(m);
  }
}

TEST_F(ItemRegistration, ChangingAnItemKeepsItsPlaceAndAllAmountsInEveryMonth) {
  const std::string dataDir = app.yearDir("2003");
  WriteYearOfTwoItems(dataDir);

  const RegisterResult result = RegisterItem(buffers, dataDir, "uri", kFactor, Shown(dataDir),
                                             {ItemChange::Mode::Change, 2, "青葉商事", "外掛月末"});
  ASSERT_TRUE(result.written) << result.problem;
  EXPECT_EQ(result.items, (std::vector<ItemLine>{{"山田商店", "外掛20日"}, {"青葉商事", "外掛月末"}}));
  for (int m = 0; m <= 12; ++m) {
    std::vector<Row> expected = MonthRows(m);
    expected[1].name = "青葉商事";
    expected[1].attr = "外掛月末";
    EXPECT_EQ(fixtures::ReadBytes(fs::path(dataDir) / FileOf(m)), fixtures::MonthFileBytes(expected)) << FileOf(m);
  }
}

TEST_F(ItemRegistration, AddingAppendsAZeroRowAndKeepsTheOthers) {
  const std::string dataDir = app.yearDir("2003");
  WriteYearOfTwoItems(dataDir);

  const RegisterResult result = RegisterItem(buffers, dataDir, "uri", kFactor, Shown(dataDir),
                                             {ItemChange::Mode::Add, 0, "川口工務店", "外掛5日"});
  ASSERT_TRUE(result.written) << result.problem;
  EXPECT_EQ(result.items.size(), 3u);
  for (int m = 0; m <= 12; ++m) {
    std::vector<Row> expected = MonthRows(m);
    expected.push_back({"川口工務店", "外掛5日"});
    EXPECT_EQ(fixtures::ReadBytes(fs::path(dataDir) / FileOf(m)), fixtures::MonthFileBytes(expected)) << FileOf(m);
  }
}

// The entry tab may post into a month file between the choice of the kind and
// the registration; the registration must write that posting back, not the
// amounts it saw when the kind was chosen.
TEST_F(ItemRegistration, AmountsPostedAfterTheKindWasShownAreKept) {
  const std::string dataDir = app.yearDir("2003");
  WriteYearOfTwoItems(dataDir);
  const std::vector<ItemLine> shown = ReadKindItems(buffers, dataDir, "uri", kFactor).items;

  std::vector<Row> may = MonthRows(5);
  may[0].amount[12] = "25000";
  fixtures::WriteMonthFile(dataDir, FileOf(5), may);

  const RegisterResult result =
      RegisterItem(buffers, dataDir, "uri", kFactor, shown, {ItemChange::Mode::Add, 0, "新しい得意先", "無現**"});
  ASSERT_TRUE(result.written) << result.problem;
  may.push_back({"新しい得意先", "無現**"});
  EXPECT_EQ(fixtures::ReadBytes(fs::path(dataDir) / FileOf(5)), fixtures::MonthFileBytes(may));
}

TEST_F(ItemRegistration, TheHundredthItemFitsAndItsFilesHoldAHundredRows) {
  const std::string dataDir = app.yearDir("2003");
  std::vector<Row> rows;
  for (int i = 1; i <= 99; ++i) rows.push_back({"得意先" + std::to_string(i), "内現**"});
  fixtures::WriteKind(dataDir, "uri", rows);

  const RegisterResult result =
      RegisterItem(buffers, dataDir, "uri", kFactor, Shown(dataDir), {ItemChange::Mode::Add, 0, "百番目", "内現**"});
  ASSERT_TRUE(result.written) << result.problem;
  EXPECT_EQ(result.items.size(), 100u);
  EXPECT_EQ(result.items.back(), (ItemLine{"百番目", "内現**"}));
}

TEST_F(ItemRegistration, ChangeWithNothingSelectedRewritesTheFilesUnchanged) {
  const std::string dataDir = app.yearDir("2003");
  WriteYearOfTwoItems(dataDir);
  const auto before = fixtures::FolderBytes(dataDir);

  const RegisterResult result =
      RegisterItem(buffers, dataDir, "uri", kFactor, Shown(dataDir), {ItemChange::Mode::Change, 0, "何か", "外現**"});
  EXPECT_TRUE(result.written) << result.problem;
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(dataDir), before), std::vector<std::string>{});
}

// --- refusals: a message, and not one byte written -------------------------

struct Refusal {
  const char* label;
  std::function<void(const fs::path& dir)> prepare;
  ItemChange change;
  bool staleList = false;         // the list shown lacks the last item
  std::vector<const char*> said;  // fragments the message must hold
};

std::vector<Row> Rows(int n) {
  std::vector<Row> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({"項目" + std::to_string(i), "内現**", {{3, "100"}}});
  return rows;
}

const ItemChange kAdd{ItemChange::Mode::Add, 0, "新規", "外現**"};

const Refusal kRefusals[] = {
    {"a 101st item", [](const fs::path& d) { fixtures::WriteKind(d, "uri", Rows(100)); }, kAdd, false, {"100件まで"}},
    {"files missing",
     [](const fs::path& d) {
       WriteYearOfTwoItems(d);
       fs::remove(d / "M-3uri.DAT");
       fs::remove(d / "M-12uri.DAT");
     },
     kAdd,
     false,
     {"M-3uri.DAT", "M-12uri.DAT"}},
    {"a file ending inside a row",
     [](const fs::path& d) {
       WriteYearOfTwoItems(d);
       const std::string bytes = fixtures::MonthFileBytes(MonthRows(7));
       std::ofstream(d / "M-7uri.DAT", std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 40);
     },
     kAdd,
     false,
     {"M-7uri.DAT"}},
    {"a month with an extra row",
     [](const fs::path& d) {
       WriteYearOfTwoItems(d);
       fixtures::WriteMonthFile(d, "M-4uri.DAT", Rows(3));
     },
     kAdd,
     false,
     {"M-4uri.DAT"}},
    {"a double quote in the name",
     WriteYearOfTwoItems,
     {ItemChange::Mode::Add, 0, "山田\"商店", "外現**"},
     false,
     {"項目名"}},
    {"a character outside CP932 in the name",
     WriteYearOfTwoItems,
     {ItemChange::Mode::Change, 1, "カフェ\xF0\x9F\x98\x80", "外現**"},
     false,
     {"項目名"}},
    {"a line break in the name",
     WriteYearOfTwoItems,
     {ItemChange::Mode::Add, 0, "山田\r\n商店", "外現**"},
     false,
     {"項目名"}},
    {"a double quote in the attribute",
     WriteYearOfTwoItems,
     {ItemChange::Mode::Add, 0, "山田商店", "外\"現"},
     false,
     {"属性"}},
    {"items changed since they were shown", WriteYearOfTwoItems, kAdd, true, {"選び直して"}},
};

class ItemRegistrationRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ItemRegistrationRefusal, SaysWhyAndWritesNothing) {
  const Refusal& c = GetParam();
  fixtures::TempAppDir app;
  const fs::path dir = app.yearDir("2003");
  c.prepare(dir);
  std::vector<ItemLine> shown = Shown(dir.string() + "/");
  if (c.staleList) shown.pop_back();
  const auto before = fixtures::FolderBytes(dir);

  KindBuffers buffers;
  const RegisterResult result = RegisterItem(buffers, dir.string() + "/", "uri", kFactor, shown, c.change);
  EXPECT_FALSE(result.written);
  for (const char* fragment : c.said) EXPECT_NE(result.problem.find(fragment), std::string::npos) << result.problem;
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(dir), before), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemRegistrationRefusal, ::testing::ValuesIn(kRefusals), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.label; *p; ++p) name += std::isalnum(*p) ? *p : '_';
  return name;
});

// A kind that cannot be rewritten is shown without items and says why.
TEST(KindItems, PartOfTheFilesMissingIsNotShownAsAnEmptyKind) {
  fixtures::TempAppDir app;
  const std::string dataDir = app.yearDir("2003");
  KindBuffers buffers;
  const KindItems none = ReadKindItems(buffers, dataDir, "uri", kFactor);
  EXPECT_TRUE(none.usable);
  EXPECT_TRUE(none.noFiles);
  EXPECT_TRUE(none.items.empty());

  WriteYearOfTwoItems(dataDir);
  fs::remove(fs::path(dataDir) / "M-0uri.DAT");
  const KindItems partial = ReadKindItems(buffers, dataDir, "uri", kFactor);
  EXPECT_FALSE(partial.usable);
  EXPECT_TRUE(partial.items.empty());
  EXPECT_NE(partial.problem.find("M-0uri.DAT"), std::string::npos);
}

// A year folder that the user may not read: the message names the kind and
// says why in Japanese (not a message about damage, and no error escapes).
// The check runs in a child process without the rights of root, which would
// read the folder anyway.
TEST(KindItems, APermissionErrorNamesTheKindAndTheReason) {
  fixtures::TempAppDir app;
  const std::string dataDir = app.yearDir("2003");
  WriteYearOfTwoItems(dataDir);
  fs::permissions(dataDir, fs::perms::none);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
    try {
      KindBuffers buffers;
      const KindItems read = ReadKindItems(buffers, dataDir, "uri", kFactor);
      // The kind's refusal around the message of the file that failed.
      const std::string cause = read.problem.substr(read.problem.find('\n') + 1);
      const bool named = read.problem == KindFilesUnreadable("uri", cause) &&
                         read.problem.find("読み込みが許可されていません") != std::string::npos &&
                         read.problem.find("壊れて") == std::string::npos;
      if (!named) std::fprintf(stderr, "%s\n", read.problem.c_str());
      _exit(!read.usable && named ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  fs::permissions(dataDir, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong message, 2: an error escaped, 3: could not drop the rights of root";
}

// A write that fails part-way (the seventh of thirteen files) leaves every
// file as it was and no other file behind.
TEST(ItemRegistrationFailure, AFailedWriteLeavesTheKindAsItWas) {
  for (const bool existingKind : {true, false}) {
    SCOPED_TRACE(existingKind ? "existing kind" : "new kind");
    fixtures::TempAppDir app;
    const std::string dataDir = app.yearDir("2003");
    if (existingKind) WriteYearOfTwoItems(dataDir);
    const auto before = fixtures::FolderBytes(dataDir);

    int writes = 0;
    SetWriteFaultForTesting([&writes](const fs::path&) {
      if (++writes == 7) throw std::runtime_error("ディスクの空き容量が足りません");
    });
    KindBuffers buffers;
    const RegisterResult result =
        RegisterItem(buffers, dataDir, "uri", kFactor, Shown(dataDir), {ItemChange::Mode::Add, 0, "追加分", "外現**"});
    SetWriteFaultForTesting(nullptr);

    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.problem, ItemNotRegistered("uri", result.problem.substr(result.problem.find('\n') + 1)));
    EXPECT_NE(result.problem.find("空き容量が足りません"), std::string::npos) << result.problem;
    EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(dataDir), before), std::vector<std::string>{});
  }
}

// --- a crash at every step ---------------------------------------------------

// A child process registers an item and is killed (SIGKILL) at the k-th
// step of writing the thirteen files. After the next opening of the year
// folder the kind is whole: it reads without a refusal and holds either the
// old items or the new ones, in every month, and no stray file is left.
TEST(ItemRegistrationCrash, TheKindIsWholeAfterTheNextOpening) {
  for (const ItemChange& change :
       {ItemChange{ItemChange::Mode::Add, 0, "追加分", "外掛月末"}, ItemChange{ItemChange::Mode::Change, 2, "改名", "無現**"}}) {
    SCOPED_TRACE(change.name);
    bool sawOld = false;
    bool sawNew = false;
    for (int killAt = 1;; ++killAt) {
      SCOPED_TRACE("killed at step " + std::to_string(killAt));
      fixtures::TempAppDir app;
      const std::string dataDir = app.yearDir("2003");
      WriteYearOfTwoItems(dataDir);
      const std::vector<ItemLine> old = Shown(dataDir);

      const bool finished = fixtures::RunKilledAtStep(killAt, [&] {
        KindBuffers buffers;
        const RegisterResult result = RegisterItem(buffers, dataDir, "uri", kFactor, old, change);
        return result.written && result.problem.empty();
      });
      ASSERT_FALSE(::testing::Test::HasFailure());

      PrepareYearFolder(app.appDir(), dataDir);
      ASSERT_EQ(fixtures::FolderBytes(dataDir).size(), 13u);
      ASSERT_EQ(std::distance(fs::directory_iterator(dataDir), fs::directory_iterator()), 13);
      KindBuffers buffers;
      const KindItems now = ReadKindItems(buffers, dataDir, "uri", kFactor);
      ASSERT_TRUE(now.usable) << now.problem;
      if (now.items == old) {
        ASSERT_FALSE(sawNew);
        sawOld = true;
      } else {
        std::vector<ItemLine> expected = old;
        if (change.mode == ItemChange::Mode::Add)
          expected.push_back({change.name, change.attr});
        else
          expected[change.row - 1] = {change.name, change.attr};
        ASSERT_EQ(now.items, expected);
        sawNew = true;
      }
      // The amounts of the existing items are there in either state.
      ASSERT_EQ((*buffers.year.YearAmount)[1][7][5], Currency::fromInt(1007));
      if (finished) break;
      ASSERT_LT(killAt, 200);
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
  }
}

// --- repairing a kind left uneven ----------------------------------------------

// A registration by an older version, interrupted, left the new item in some
// months only and one month file missing. The repair gives every month the
// rows it lacks, with zero amounts, and keeps every amount there was.
TEST(KindRepair, RebuildsTheMissingRowsFromTheFullestMonthKeepingEveryAmount) {
  fixtures::TempAppDir app;
  const std::string dataDir = app.yearDir("2003");
  std::map<int, std::vector<Row>> months = YearOfTwoItems();
  for (int m = 0; m <= 5; ++m) months[m].push_back({"追加分", "外掛月末", {{9, std::to_string(m + 1)}}});
  fixtures::WriteKind(dataDir, "uri", {}, months);
  fs::remove(fs::path(dataDir) / FileOf(9));
  KindBuffers buffers;
  ASSERT_FALSE(ReadKindItems(buffers, dataDir, "uri", kFactor).usable);

  const KindRepair repair = PlanKindRepair(dataDir, "uri");
  EXPECT_EQ(repair.reference, FileOf(5));
  EXPECT_EQ(repair.rows, 3);
  EXPECT_EQ(repair.missingFiles, std::vector<std::string>{FileOf(9)});
  EXPECT_EQ(repair.shortFiles.size(), 6u);  // months 6, 7, 8, 10, 11, 12

  ReplaceFilesTogether(dataDir, repair.files);
  const KindItems whole = ReadKindItems(buffers, dataDir, "uri", kFactor);
  ASSERT_TRUE(whole.usable) << whole.problem;
  EXPECT_EQ(whole.items, (std::vector<ItemLine>{{"山田商店", "外掛20日"}, {"株式会社ｱｵﾊﾞ, 本社", "内現**"}, {"追加分", "外掛月末"}}));
  for (int m = 0; m <= 12; ++m) {
    SCOPED_TRACE(FileOf(m));
    std::vector<Row> expected = m == 9 ? std::vector<Row>{{"山田商店", "外掛20日"}, {"株式会社ｱｵﾊﾞ, 本社", "内現**"}}
                                       : months[m];
    if (expected.size() == 2) expected.push_back({"追加分", "外掛月末"});
    EXPECT_EQ(fixtures::ReadBytes(fs::path(dataDir) / FileOf(m)), fixtures::MonthFileBytes(expected));
  }
  EXPECT_TRUE(PlanKindRepair(dataDir, "uri").files.empty()) << "whole now";
}

TEST(KindRepair, ADamagedFileIsNeverRepaired) {
  fixtures::TempAppDir app;
  const std::string dataDir = app.yearDir("2003");
  WriteYearOfTwoItems(dataDir);
  std::ofstream(fs::path(dataDir) / FileOf(4), std::ios::binary | std::ios::trunc) << "\"cut\",\"";
  EXPECT_THROW(PlanKindRepair(dataDir, "uri"), FileError);
}

}  // namespace
}  // namespace tarvelo
