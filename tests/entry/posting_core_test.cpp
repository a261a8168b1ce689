// Posting a calculator total into a month file: exactly the chosen file, row
// and day change; every refusal leaves the file byte for byte as it was.
#include "entry/posting.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

#include "core/file_io.h"
#include "core/messages.h"
#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

using fixtures::Row;

const Currency kFactor = Currency::fromDouble(1.05);

Currency Yen(double v) { return Currency::fromDouble(v); }

class PostingTest : public ::testing::Test {
 protected:
  void SetUp() override { dataDir_ = app_.yearDir("2003"); }
  void TearDown() override {
    SetWriteFaultForTesting(nullptr);
    SetFolderSyncFaultForTesting(nullptr);
  }

  std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dataDir_) / name; }

  PostResult post(const PostTarget& target, int day, double value, PostColumn column = PostColumn::Amount) {
    return PostToMonthFile(table_, dataDir_, kFactor, target, day, Yen(value), column);
  }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MonthTable table_;
};

TEST_F(PostingTest, CashTaxExclusiveDerivesSettledAmountsWithTheFraction) {
  const Row other{"仕入先Ａ", "内現**", {{3, "700"}}, {{3, "700"}}};
  Row item{"山田商店", "外現**", {}, {}};
  fixtures::WriteMonthFile(dataDir_, "M-5URI.DAT", {other, item});
  const PostTarget target{"URI", "-5", 2, "山田商店"};

  ASSERT_EQ(post(target, 5, 1000).status, PostStatus::Posted);
  ASSERT_EQ(post(target, 5, 1).status, PostStatus::Posted);

  item.amount[5] = "1001";
  item.settled[5] = "1051.05";
  EXPECT_EQ(fixtures::ReadBytes(file("M-5URI.DAT")), fixtures::MonthFileBytes({other, item}));
  EXPECT_EQ(table_.DayAmount[2][5], Yen(1001));
  EXPECT_EQ(table_.MonthTotal, Yen(700 + 1051));
}

TEST_F(PostingTest, CashItemSettledAmountsAreDerivedAnewForEveryDay) {
  // A stale settled amount on day 3 follows the amount again.
  Row item{"現金売上", "無現**", {{3, "500"}}, {{3, "999"}}};
  fixtures::WriteMonthFile(dataDir_, "M-5uri.DAT", {item});
  ASSERT_EQ(post({"URI", "-5", 1, "現金売上"}, 10, 200).status, PostStatus::Posted);

  item.amount[10] = "200";
  item.settled = {{3, "500"}, {10, "200"}};
  EXPECT_EQ(fixtures::ReadBytes(file("M-5uri.DAT")), fixtures::MonthFileBytes({item}));
  EXPECT_FALSE(std::filesystem::exists(file("M-5URI.DAT")));
}

TEST_F(PostingTest, CreditItemKeepsItsSettledAmounts) {
  Row item{"株式会社ｱｵﾊﾞ, 本社", "外掛20日", {{10, "300"}}, {{10, "5000"}, {25, "3000"}}};
  fixtures::WriteMonthFile(dataDir_, "M-5URI.DAT", {item});
  const PostTarget target{"URI", "-5", 1, "株式会社ｱｵﾊﾞ, 本社"};

  ASSERT_EQ(post(target, 10, 2000).status, PostStatus::Posted);
  item.amount[10] = "2300";
  EXPECT_EQ(fixtures::ReadBytes(file("M-5URI.DAT")), fixtures::MonthFileBytes({item}));

  ASSERT_EQ(post(target, 10, 2000, PostColumn::Settled).status, PostStatus::Posted);
  item.settled[10] = "7000";
  EXPECT_EQ(fixtures::ReadBytes(file("M-5URI.DAT")), fixtures::MonthFileBytes({item}));
}

TEST_F(PostingTest, GoesToTheChosenFileWhateverTheTableHeld) {
  const Row item{"山田商店", "無掛月末", {}, {}};
  fixtures::WriteMonthFile(dataDir_, "M-5URI.DAT", {item});
  fixtures::WriteMonthFile(dataDir_, "M-4SHI.DAT", {item});
  const std::string before = fixtures::ReadBytes(file("M-4SHI.DAT"));
  // Another feature left the April purchases in the shared table, with a
  // change of its own that must not be written anywhere.
  table_.FileMonth = "-4";
  table_.FileKind = "SHI";
  TukiLoad(table_, dataDir_, kFactor);
  table_.DayAmount[1][1] = Yen(12345);

  ASSERT_EQ(post({"URI", "-5", 1, "山田商店"}, 2, 10).status, PostStatus::Posted);
  EXPECT_EQ(fixtures::ReadBytes(file("M-4SHI.DAT")), before);
  Row posted = item;
  posted.amount[2] = "10";
  EXPECT_EQ(fixtures::ReadBytes(file("M-5URI.DAT")), fixtures::MonthFileBytes({posted}));
  EXPECT_EQ(table_.FileMonth, "-5");
  EXPECT_EQ(table_.FileKind, "URI");
}

struct RefusalCase {
  const char* name;
  std::string fileBytes;  // "" writes no file at all
  PostTarget target;
  double value;
  PostStatus expected;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PostingRefusalTest : public PostingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PostingRefusalTest, WritesNothing) {
  const RefusalCase& c = GetParam();
  if (!c.fileBytes.empty()) {
    std::ofstream(file("M-5URI.DAT"), std::ios::binary) << c.fileBytes;
  }
  const PostResult result = post(c.target, 5, c.value);
  EXPECT_EQ(result.status, c.expected);
  if (c.fileBytes.empty()) {
    EXPECT_TRUE(std::filesystem::is_empty(dataDir_));
  } else {
    EXPECT_EQ(fixtures::ReadBytes(file("M-5URI.DAT")), c.fileBytes);
  }
  if (c.expected == PostStatus::LoadFailed) {
    EXPECT_EQ(result.detail, DamagedFileMessage(DataFileName(5, "URI", "M-5URI.DAT"), 57, Damage::EndsEarly));
  }
}

const std::string kTwoItems = fixtures::MonthFileBytes(
    {{"山田商店", "外現**", {{5, "800000000000000"}}, {}}, {"鈴木商店", "無掛月末", {}, {}}});
const std::string kDamaged = kTwoItems.substr(0, kTwoItems.size() - 40);

INSTANTIATE_TEST_SUITE_P(
    Refusals, PostingRefusalTest,
    ::testing::Values(
        RefusalCase{"NoFile", "", {"URI", "-5", 1, "山田商店"}, 1, PostStatus::ItemMissing},
        RefusalCase{"RowBeyondTheFile", kTwoItems, {"URI", "-5", 3, "山田商店"}, 1, PostStatus::ItemMissing},
        RefusalCase{"OtherItemAtThatRow", kTwoItems, {"URI", "-5", 1, "鈴木商店"}, 1, PostStatus::ItemMissing},
        RefusalCase{"DamagedFile", kDamaged, {"URI", "-5", 2, "鈴木商店"}, 1, PostStatus::LoadFailed},
        RefusalCase{"DayAmountOutOfRange", kTwoItems, {"URI", "-5", 1, "山田商店"}, 2e14, PostStatus::OutOfRange},
        // The day fits, its settled amount (x 1.05) does not.
        RefusalCase{"SettledAmountOutOfRange", kTwoItems, {"URI", "-5", 1, "山田商店"}, 1e14, PostStatus::OutOfRange},
        // Each row fits, the month total does not.
        RefusalCase{"MonthTotalOutOfRange", kTwoItems, {"URI", "-5", 2, "鈴木商店"}, 1e14, PostStatus::OutOfRange}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PostingTest, FailedSaveLeavesTheFileAndShowsWhatItHolds) {
  const Row item{"山田商店", "外現**", {{5, "100"}}, {{5, "105"}}};
  fixtures::WriteMonthFile(dataDir_, "M-5URI.DAT", {item});
  const std::string before = fixtures::ReadBytes(file("M-5URI.DAT"));
  SetWriteFaultForTesting([](const std::filesystem::path&) { throw std::runtime_error("ディスクがいっぱいです"); });

  const PostResult result = post({"URI", "-5", 1, "山田商店"}, 5, 50);
  EXPECT_EQ(result.status, PostStatus::SaveFailed);
  EXPECT_EQ(result.detail, FileMessage(file("M-5URI.DAT"), Situation::CannotSave, ENOSPC, true));
  EXPECT_EQ(fixtures::ReadBytes(file("M-5URI.DAT")), before);
  EXPECT_EQ(table_.DayAmount[1][5], Yen(100));
  EXPECT_EQ(table_.DaySettled[1][5], Yen(105));
}

// Saved, but the file cannot be read back (here something damages it right
// after the rename): the table holds what was written, and the month total
// is the new one, so the tab shows the new total and share.
TEST_F(PostingTest, SavedButNotReadBackGivesTheNewMonthTotal) {
  const Row item{"山田商店", "外現**", {{5, "100"}}, {{5, "105"}}};
  const Row other{"店頭売上", "内現**", {{9, "300"}}, {{9, "300"}}};
  fixtures::WriteMonthFile(dataDir_, "M-5URI.DAT", {item, other});
  SetFolderSyncFaultForTesting([this](const std::filesystem::path&) {
    std::ofstream(file("M-5URI.DAT"), std::ios::binary | std::ios::app) << "\"cut";
    return 0;
  });

  const PostResult result = post({"URI", "-5", 1, "山田商店"}, 5, 50);
  EXPECT_EQ(result.status, PostStatus::SavedUnconfirmed);
  // Told as saved, with a warning, never as a file left unchanged.
  EXPECT_EQ(result.detail,
            FileMessage({DataFileName(5, "URI", "M-5URI.DAT"), Situation::SavedUnconfirmed, Reason::Other}));
  EXPECT_EQ(table_.DayAmount[1][5], Yen(150));
  EXPECT_EQ(table_.MonthTotal, Yen(457));  // Int(150 x 1.05) + 300
}

TEST_F(PostingTest, SavedButNotConfirmedByTheDiskIsToldAsSaved) {
  fixtures::WriteMonthFile(dataDir_, "M-5URI.DAT", {{"山田商店", "外現**", {{5, "100"}}, {{5, "105"}}}});
  SetFolderSyncFaultForTesting([](const std::filesystem::path&) { return EIO; });

  const PostResult result = post({"URI", "-5", 1, "山田商店"}, 5, 50);
  EXPECT_EQ(result.status, PostStatus::SavedUnconfirmed);
  EXPECT_EQ(result.detail, FileMessage(file("M-5URI.DAT"), Situation::SavedUnconfirmed, EIO));
  EXPECT_EQ(table_.DayAmount[1][5], Yen(150));
}

// A reduced cash item's settled amounts follow its rate of the month: 1,000
// posted in April is received as 1,010, in March as 1,080; the month total
// counts every item at its own rate.
TEST(ReducedRatePosting, SettledAmountsAndMonthTotalAtTheMonthsRate) {
  const fixtures::TempAppDir app;
  const std::string dir = fixtures::ReducedCafeYear(app);
  MonthTable table;
  for (const auto& [month, settled, total] : {std::tuple{"-3", 1080, 3260 + 1080}, std::tuple{"-4", 1010, 3190 + 1010}}) {
    const PostTarget target{"URI", month, 4, "テイクアウト"};
    ASSERT_EQ(PostToMonthFile(table, dir, fixtures::ReducedCafeRates(), target, 1, Yen(1000), PostColumn::Amount).status,
              PostStatus::Posted);
    EXPECT_EQ(table.DaySettled[4][1], Yen(settled)) << month;
    EXPECT_EQ(table.MonthTotal, Yen(total)) << month;
  }
}

}  // namespace
}  // namespace tarvelo
