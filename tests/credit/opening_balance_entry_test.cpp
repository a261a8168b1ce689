// The opening balance typed into the credit tab: what the table shows after
// Enter, the one file that changes and how, and every entry or situation
// that must change neither table nor file.
#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "credit_tab_harness.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// Drives the credit tab against a year folder whose "uri" kind has three items, the middle one
// being the item whose opening balance is entered, and whose "kei" kind has one.
class OpeningBalanceEntryTest : public CreditTabTest {
 protected:
  // Months 0, 1 and 2 get their own files, so the item has amounts in the previous December,
  // January and February. Before any entry the shown opening is 12,000 booked less 500 received,
  // which is 11,500.
  void SetUp() override {
    CreditTabTest::SetUp();
    // 12,000 booked in the previous December, 500 received; January +10,000,
    // February -5,000.
    fixtures::WriteKind(dataDir_, "uri", {cash_, item_, other_},
                        {{0, {cash_, december_, other_}},
                         {1, {cash_, {"青葉商事", "無掛20日", {{10, "10000"}}, {}}, other_}},
                         {2, {cash_, {"青葉商事", "無掛20日", {}, {{20, "5000"}}}, other_}}});
    // Gives the "kei" kind a file of its own, so loading that kind into the shared table reads a
    // real file.
    fixtures::WriteKind(dataDir_, "kei", {{"電気代", "無掛25日", {{1, "2000"}}, {}}});
  }
  // The fault hooks are set through free functions and outlive the fixture, so both are cleared
  // here. Otherwise a fault set by one test would reach the next.
  void TearDown() override {
    SetWriteFaultForTesting(nullptr);
    SetFolderSyncFaultForTesting(nullptr);
  }
  // The previous December's file under the name the messages use; month 0 stands for that
  // December.
  std::string december() const { return DataFileName(0, "uri", "M-0uri.DAT"); }

  void showItem() {
    clickKind("売上");
    clickItem(1);
    ASSERT_EQ(text("Label101"), U("青葉商事"));
  }
  // Fourteen cells from top to bottom: row 0 is the previous December, rows 1 to 12 the months,
  // row 13 the totals.
  QStringList column(const char* name) const {
    QStringList cells;
    for (int row = 0; row < 14; ++row) cells << cell(name, row);
    return cells;
  }
  // All four columns in one list, so a single comparison proves that no shown cell changed.
  QStringList table() const {
    return column("Label106") + column("Label107") + column("Label108") + column("Label130");
  }

  const Row cash_{"店頭", "内現**", {{2, "800"}}, {{2, "800"}}};
  // The item as registered, with no amounts; december_ gives the same name its amounts in the "-0"
  // file.
  const Row item_{"青葉商事", "無掛20日", {}, {}};
  const Row december_{"青葉商事", "無掛20日", {{5, "8000"}, {20, "4000"}}, {{10, "500"}}};
  const Row other_{"①番館～カフェ", "外掛月末", {{3, "999"}}, {{3, "1"}}};
};

TEST_F(OpeningBalanceEntryTest, EnterStoresTheBalanceAndTheTableRunsFromIt) {
  showItem();
  EXPECT_EQ(cell("Label130", 0), U("11,500"));
  const auto before = folder();

  // Settled becomes 12,000 booked less 30,000, which is -18,000. The running balance is 30,000,
  // plus January's 10,000 gives 40,000, less February's 5,000 received gives 35,000, and it stays
  // there to the end.
  enterOpeningBalance("30000");

  EXPECT_EQ(cell("Label106", 0), U("12,000"));
  EXPECT_EQ(cell("Label107", 0), U("-18,000"));
  EXPECT_EQ(cell("Label108", 0), U("30,000"));
  EXPECT_EQ(cell("Label130", 0), U("30,000"));
  EXPECT_EQ(cell("Label130", 1), U("40,000"));
  EXPECT_EQ(cell("Label130", 2), U("35,000"));
  EXPECT_EQ(cell("Label130", 12), U("35,000"));
  EXPECT_EQ(cell("Label130", 13), U("35,000"));
  EXPECT_EQ(cell("Label106", 13), U("10,000"));  // the totals leave the previous December out
  EXPECT_EQ(entry()->text(), QString());
  EXPECT_TRUE(messages().empty());

  // Only the settled amounts of the item's row in the "-0" file changed.
  Row stored = december_;
  // The whole -18,000 stands on day 31, and the 500 received on day 10 no longer stands in the
  // file.
  stored.settled = {{31, "-18000"}};
  EXPECT_EQ(bytes("M-0uri.DAT"), fixtures::MonthFileBytes({cash_, stored, other_}));
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{"M-0uri.DAT"});

  // Choosing the item again reads the same from the files.
  const QStringList shown = table();
  // Choosing the item again reloads it from the files, so an equal table shows that file and
  // display agree.
  clickItem(1);
  EXPECT_EQ(table(), shown);
}

// 12,000 booked less a 2,000 balance gives 10,000 settled on day 31.
TEST_F(OpeningBalanceEntryTest, TwoThousandOverTwelveThousandBookedSettlesTenThousandOnDay31) {
  showItem();
  enterOpeningBalance("2000");
  EXPECT_EQ(cell("Label107", 0), U("10,000"));
  EXPECT_EQ(cell("Label108", 0), U("2,000"));
  Row stored = december_;
  stored.settled = {{31, "10000"}};
  EXPECT_EQ(bytes("M-0uri.DAT"), fixtures::MonthFileBytes({cash_, stored, other_}));
}

TEST_F(OpeningBalanceEntryTest, TheBalanceGoesToTheShownItemWhateverWasReadInBetween) {
  showItem();
  // The totals read every kind into the shared table, and another tab may
  // have loaded anything into it.
  click("Command22");
  // Points the shared table at another kind, month and row. The store must still go to the item
  // shown in the tab.
  state_.month.FileKind = "kei";
  state_.month.FileMonth = "-5";
  state_.SelRow = 1;
  const auto before = folder();

  enterOpeningBalance("2000");

  Row stored = december_;
  stored.settled = {{31, "10000"}};
  EXPECT_EQ(bytes("M-0uri.DAT"), fixtures::MonthFileBytes({cash_, stored, other_}));
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{"M-0uri.DAT"});
}

struct BadEntryCase {
  const char* name;
  const char* typed;
  OpeningBalanceProblem problem;
};
void PrintTo(const BadEntryCase& c, std::ostream* os) { *os << c.name; }

class OpeningBalanceBadEntryTest : public OpeningBalanceEntryTest,
                                   public ::testing::WithParamInterface<BadEntryCase> {};

// A refusal gives exactly one message, leaves table and folder as they were, and keeps the typed
// text in the box.
TEST_P(OpeningBalanceBadEntryTest, ChangesNeitherTableNorFile) {
  showItem();
  const QStringList shown = table();
  const auto before = folder();

  enterOpeningBalance(U(GetParam().typed));

  EXPECT_EQ(messages(), QStringList{U(OpeningBalanceRefused(GetParam().problem))});
  EXPECT_EQ(table(), shown);
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
  EXPECT_EQ(entry()->text(), U(GetParam().typed));  // left to be corrected
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OpeningBalanceBadEntryTest,
    ::testing::Values(BadEntryCase{"Empty", "", OpeningBalanceProblem::Empty},
                      BadEntryCase{"Separators", "30,000", OpeningBalanceProblem::NotWholeNumber},
                      BadEntryCase{"Fraction", "2000.5", OpeningBalanceProblem::NotWholeNumber},
                      BadEntryCase{"Text", "abc", OpeningBalanceProblem::NotWholeNumber},
                      BadEntryCase{"TooLarge", "99999999999999999", OpeningBalanceProblem::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// A balance of -2,000 means 12,000 - (-2,000) = 14,000 settled.
TEST_F(OpeningBalanceEntryTest, FullWidthDigitsAreReadAsDigits) {
  showItem();
  enterOpeningBalance(U("－２０００"));
  EXPECT_EQ(cell("Label108", 0), U("-2,000"));
  EXPECT_EQ(cell("Label107", 0), U("14,000"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(OpeningBalanceEntryTest, EnterWithNoItemShownWritesNothing) {
  showItem();
  click("Command13");
  clickKind("経費");  // empties the table but leaves Text12 usable
  ASSERT_TRUE(entry()->isEnabled());
  const auto before = folder();

  enter("Text12", "2000");

  // With no item shown, the entry is refused before any file is touched, and the emptied table
  // stays empty.
  EXPECT_EQ(messages(), QStringList{U(OpeningBalanceRefused(OpeningBalanceProblem::NoItemShown))});
  EXPECT_EQ(cell("Label130", 0), QString());
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
}

TEST_F(OpeningBalanceEntryTest, AnItemNoLongerInItsRowIsRefused) {
  showItem();
  // The items were registered anew meanwhile: another name in row 2.
  fixtures::WriteMonthFile(dataDir_, "M-0uri.DAT", {cash_, other_, december_});
  const auto before = folder();
  const QStringList shown = table();

  enterOpeningBalance("2000");

  EXPECT_EQ(messages(), QStringList{U(ItemNotInFile(december(), "青葉商事"))});
  EXPECT_EQ(table(), shown);
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
}

TEST_F(OpeningBalanceEntryTest, ABalanceWhoseRunningBalanceCannotBeShownIsRefused) {
  // 1,000 booked in January: from a balance of 922,337,203,685,477 the
  // running balance would leave the range of amounts.
  const Row none{"青葉物産", "無掛月末", {}, {}};
  const Row january{"青葉物産", "無掛月末", {{10, "1000"}}, {}};
  fixtures::WriteKind(dataDir_, "shi", {none}, {{1, {january}}});
  clickKind("仕入");
  clickItem(0);
  const QStringList shown = table();
  const auto before = folder();

  // 922,337,203,685,477 plus January's 1,000 gives 922,337,203,686,477 as the running balance,
  // which leaves the range. The message names that running balance column.
  enterOpeningBalance("922337203685477");

  EXPECT_EQ(messages(), QStringList{U(OpeningBalanceOutOfRange("累計支払残"))});
  EXPECT_EQ(table(), shown);
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
  // The balance can still be corrected.
  EXPECT_TRUE(button("Command13")->isEnabled());
  // Once a refusal has passed, a balance in range is stored: 5,000 plus 1,000 gives 6,000 in
  // January.
  enterOpeningBalance("5000");
  EXPECT_EQ(cell("Label130", 1), U("6,000"));
}

TEST_F(OpeningBalanceEntryTest, AMissingPreviousDecemberFileIsNamed) {
  std::filesystem::remove(file("M-0uri.DAT"));
  showItem();
  const QStringList shown = table();
  const auto before = folder();

  enterOpeningBalance("2000");

  EXPECT_EQ(messages(), QStringList{U(FileMessage({december(), Situation::CannotRead, Reason::NotFound}))});
  EXPECT_EQ(table(), shown);
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
}

TEST_F(OpeningBalanceEntryTest, AFailedWriteIsNamedAndTheTableShowsTheFile) {
  showItem();
  const QStringList shown = table();
  const auto before = folder();
  SetWriteFaultForTesting([](const std::filesystem::path&) { throw FileError("disk full"); });

  enterOpeningBalance("2000");

  // The write hook throws before the file changes, so the folder stays byte for byte as before and
  // the table keeps showing the file.
  EXPECT_EQ(messages(), QStringList{U(FileMessage(file("M-0uri.DAT"), Situation::CannotSave, ENOSPC, true))});
  EXPECT_EQ(table(), shown);
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
}

TEST_F(OpeningBalanceEntryTest, AWriteTheDiskDidNotConfirmIsToldAsStored) {
  showItem();
  SetFolderSyncFaultForTesting([](const std::filesystem::path&) { return EIO; });

  // The write goes through and only the folder sync fails. The entry is therefore stored and
  // shown, with the message telling that the disk did not confirm it.
  enterOpeningBalance("2000");

  EXPECT_EQ(messages(), QStringList{U(FileMessage(file("M-0uri.DAT"), Situation::SavedUnconfirmed, EIO))});
  EXPECT_EQ(cell("Label108", 0), U("2,000"));
  EXPECT_EQ(entry()->text(), QString());
}

}  // namespace
}  // namespace tarvelo::testing
