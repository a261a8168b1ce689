// The verification calculator and the posting of its total, as a user types
// and clicks; the month files are checked byte for byte.
#include <QSignalSpy>
#include <cerrno>
#include <stdexcept>

#include "core/file_io.h"
#include "core/messages.h"
#include "entry_tab_harness.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// A tax-exclusive cash item: each settled amount is its day's amount times the harness factor
// 1.05, so 1000 is settled as 1050.
const Row kCash{"山田商店", "外現**", {{1, "1000"}, {2, "1000"}}, {{1, "1050"}, {2, "1050"}}};
// A credit item: its settled amounts, on days 10 and 25, lie on other days than its amount on day
// 3 and are not derived from it.
const Row kCredit{"株式会社ｱｵﾊﾞ, 本社", "外掛20日", {{3, "2000"}}, {{10, "5000"}, {25, "3000"}}};
// A tax-inclusive cash item: its settled amount equals its amount.
const Row kCounter{"①番館～カフェ", "内現**", {{4, "1050"}}, {{4, "1050"}}};
// The row order gives list positions 0, 1 and 2, which the tests pass to choose and clickItem.
const std::vector<Row> kMaySales = {kCash, kCredit, kCounter};

class EntryPostingTest : public EntryTabTest {
 protected:
  // May and June hold the same rows, and June's bytes are kept so that every test can show a post
  // to May leaves June untouched.
  void SetUp() override {
    EntryTabTest::SetUp();
    writeMonth("M-5URI.DAT", kMaySales);
    writeMonth("M-6URI.DAT", kMaySales);
    june_ = bytes("M-6URI.DAT");
  }
  // Clears both injected faults so that a fault set in one test cannot reach the next.
  void TearDown() override {
    SetWriteFaultForTesting(nullptr);
    SetFolderSyncFaultForTesting(nullptr);
  }

  // Compares the whole May file with the bytes the fixture writer makes for the given rows, and
  // June with its bytes from SetUp.
  void expectMayFile(Row cash, Row credit, Row counter) {
    EXPECT_EQ(bytes("M-5URI.DAT"), fixtures::MonthFileBytes({cash, credit, counter}));
    EXPECT_EQ(bytes("M-6URI.DAT"), june_);
  }
  // Checks that all ten calculator lines, the total and the stored calculator value are empty.
  void expectCalculatorEmpty() {
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(text(indexed("Text4", i)), "") << i;
      EXPECT_EQ(text(indexed("Text5", i)), "") << i;
      EXPECT_EQ(text(indexed("Label7", i)), "") << i;
    }
    EXPECT_EQ(text("Label8"), "");
    EXPECT_EQ(entry().calculator.CalcValue, Currency());
  }

  std::string june_;
};

TEST_F(EntryPostingTest, LinesAddUpAndOkPostsTheTotalToTheChosenDay) {
  choose("売上", 5, 2, 5);
  typeLine(0, "3", "1500");
  typeLine(1, "2", "250");
  EXPECT_EQ(text("Label7(0)"), "4,500");
  EXPECT_EQ(text("Label7(1)"), "500");
  EXPECT_EQ(text("Label7(2)"), "");
  EXPECT_EQ(text("Label8"), "5,000");

  click("Command5");

  Row counter = kCounter;
  counter.amount[5] = "5000";
  counter.settled[5] = "5000";  // a cash item is settled on the day
  expectMayFile(kCash, kCredit, counter);
  EXPECT_EQ(text("Text1(4)"), U("5,000 "));
  EXPECT_EQ(text("Text1(3)"), U("1,050 "));
  EXPECT_EQ(text("Text2"), U("5,761 "));   // Int(6050 / 1.05)
  EXPECT_EQ(text("Text3"), U("6,050 "));
  EXPECT_EQ(text("Label91"), U("10,250 "));  // 2100 + 2100 + 6050
  // The share is 6050 / 10250 = 59.02 %, and the bar below is that fraction of 4640 twips.
  EXPECT_EQ(text("Label92"), U("59.02% "));
  EXPECT_EQ(find<QFrame>("Shape4")->width(), TwipsToPixels(4640.0 * 6050 / 10250));
  expectCalculatorEmpty();
  // After the post, focus returns to the first figure box for the next amount.
  EXPECT_TRUE(edit("Text4(0)")->hasFocus());
  // The day, item and month stay chosen for the next amount.
  EXPECT_TRUE(button("Option2(4)")->isChecked());
  EXPECT_TRUE(button("Command5")->isEnabled());
  EXPECT_TRUE(messages().empty());
}

// Two posts go to the cash item's day 5: 1000 × 1 and then 1 × 1 make the amount 1001, and the
// settled amount is derived again as 1001 × 1.05 = 1051.05, keeping its fraction in the file.
TEST_F(EntryPostingTest, TaxExclusiveCashItemKeepsTheFractionOfItsSettledAmount) {
  choose("売上", 5, 0, 5);
  typeLine(0, "1000", "1");
  click("Command5");
  typeLine(0, "1", "1");
  click("Command5");

  Row cash = kCash;
  cash.amount[5] = "1001";
  cash.settled[5] = "1051.05";
  expectMayFile(cash, kCredit, kCounter);
  EXPECT_EQ(text("Text1(4)"), U("1,001 "));
  // Without tax the item sums 1000 + 1000 + 1001; with tax, the settled 1050 + 1050 + 1051.05 is
  // cut to its integer part.
  EXPECT_EQ(text("Text2"), U("3,001 "));
  EXPECT_EQ(text("Text3"), U("3,151 "));  // Int(3151.05)
}

// On a credit item the post adds to the amount only (2000 + 1000 = 3000 on day 3), and its settled
// amounts stay as they were.
TEST_F(EntryPostingTest, CreditItemPostingChangesTheAmountOnly) {
  choose("売上", 5, 1, 3);
  typeLine(0, "1000", "1");
  click("Command5");
  Row credit = kCredit;
  credit.amount[3] = "3000";
  expectMayFile(kCash, credit, kCounter);
}

// Command20 switches to settlement mode: the day boxes show settled amounts, the without-tax total
// is blank, and the with-tax total sums the settled days, 5000 + 3000.
TEST_F(EntryPostingTest, CreditSettlementPostsTheSettledAmountAndEndsTheMode) {
  clickKind("売上");
  clickMonth(5);
  clickItem(1);
  click("Command20");
  EXPECT_EQ(entry().CreditMode, 1);
  for (int d = 1; d <= 31; ++d) {
    const QString expected = d == 10 ? U("5,000 ") : d == 25 ? U("3,000 ") : U("0 ");
    EXPECT_EQ(text(indexed("Text1", d - 1)), expected) << d;
  }
  EXPECT_EQ(text("Text2"), "");
  EXPECT_EQ(text("Text3"), U("8,000 "));
  // The invoice button is off while settlement mode lasts.
  EXPECT_FALSE(button("Command10")->isEnabled());

  // Posting 2000 to day 10 adds to its settled amount (5000 + 2000 = 7000) and leaves the amounts
  // and the month total as they were.
  clickDay(10);
  typeLine(0, "2000", "1");
  click("Command5");

  Row credit = kCredit;
  credit.settled[10] = "7000";
  expectMayFile(kCash, credit, kCounter);
  EXPECT_EQ(text("Text1(9)"), U("7,000 "));
  EXPECT_EQ(text("Text2"), "");
  EXPECT_EQ(text("Text3"), U("10,000 "));
  EXPECT_EQ(text("Label91"), U("5,250 "));  // the amounts did not change
  // The post ends settlement mode and clears the month and day choice, so the user starts again
  // from a kind button, which gets the focus.
  EXPECT_EQ(entry().CreditMode, 0);
  EXPECT_FALSE(button("Command20")->isEnabled());
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(button(indexed("Option1", i))->isEnabled()) << i;
  for (int i = 0; i < 31; ++i) {
    EXPECT_FALSE(button(indexed("Option2", i))->isEnabled()) << i;
    EXPECT_FALSE(button(indexed("Option2", i))->isChecked()) << i;
  }
  EXPECT_TRUE(button("Command1")->hasFocus());
  expectCalculatorEmpty();

  // A new entry starts with a kind, a month and an item, and posts amounts again.
  choose("売上", 5, 1, 10);
  // Back in normal mode, the same item posts to its amount on day 10.
  typeLine(0, "1", "1");
  click("Command5");
  credit.amount[10] = "1";
  expectMayFile(kCash, credit, kCounter);
}

// Day 25 was clicked before Command20 and is kept, so the settlement goes there: 3000 + 500 =
// 3500.
TEST_F(EntryPostingTest, CreditSettlementWithoutNewDayClickPostsToTheDayLastClicked) {
  choose("売上", 5, 1, 25);
  click("Command20");
  typeLine(0, "500", "1");
  click("Command5");
  Row credit = kCredit;
  credit.settled[25] = "3500";
  expectMayFile(kCash, credit, kCounter);
}

// The month change keeps list position 0 and day 7, so the post lands in June's cash item: amount
// 10, settled 10 × 1.05 = 10.5, while May is unchanged.
TEST_F(EntryPostingTest, AfterAMonthClickOkPostsToTheSameItemOfTheNewMonth) {
  choose("売上", 5, 0, 7);
  clickMonth(6);  // the list is filled again; the item and the day stay chosen
  typeLine(0, "10", "1");
  click("Command5");
  EXPECT_EQ(bytes("M-5URI.DAT"), fixtures::MonthFileBytes(kMaySales));
  Row cash = kCash;
  cash.amount[7] = "10";
  cash.settled[7] = "10.5";
  EXPECT_EQ(bytes("M-6URI.DAT"), fixtures::MonthFileBytes({cash, kCredit, kCounter}));
}

TEST_F(EntryPostingTest, NeverPostsToAnItemTheUserDidNotChoose) {
  // July lists other items: the row chosen in May is another item there.
  writeMonth("M-7URI.DAT", {kCounter, kCash});
  const std::string july = bytes("M-7URI.DAT");
  choose("売上", 5, 0, 7);
  clickMonth(7);
  typeLine(0, "10", "1");
  click("Command5");
  // The post is refused with a message built from the July file name and the cash item's name,
  // even though the cash item sits at position 1 in July, and no file is written.
  EXPECT_EQ(messages(), QStringList{U(ItemNotInFile(DataFileName(7, "URI", "M-7URI.DAT"), kCash.name))});
  EXPECT_EQ(bytes("M-7URI.DAT"), july);
  EXPECT_EQ(bytes("M-5URI.DAT"), fixtures::MonthFileBytes(kMaySales));
  EXPECT_EQ(text("Label8"), "10");  // the figures stay for another try
}

// Another feature changes the shared month data and SelRow between the choice and OK. The post
// still goes to May's counter item on day 5, and the screen shows 100 rather than the 999 put into
// the shared data.
TEST_F(EntryPostingTest, OkPostsToTheChosenFileWhateverAnotherFeatureLoaded) {
  choose("売上", 5, 2, 5);
  typeLine(0, "100", "1");
  // Another feature (the invoice, say) loads June and moves SelRow.
  state_.month.FileMonth = "-6";
  TukiLoad(state_.month, dataDir_, state_.TaxFactor());
  state_.month.DayAmount[3][5] = Currency::fromInt(999);
  state_.SelRow = 1;

  click("Command5");
  Row counter = kCounter;
  counter.amount[5] = "100";
  counter.settled[5] = "100";
  expectMayFile(kCash, kCredit, counter);
  EXPECT_EQ(text("Text1(4)"), U("100 "));
}

TEST_F(EntryPostingTest, AfterAChangeOfTabOkWaitsForAFreshChoice) {
  choose("売上", 5, 2, 5);
  typeLine(0, "100", "1");
  // Runs every step of kResetOrder in turn, as a change of tab does.
  for (ResetStep step : kResetOrder) tab_->resetStep(step);
  // Meanwhile another tab loaded a purchases file and chose its own row.
  writeMonth("M-2SHI.DAT", {kCash, kCredit, kCounter});
  const std::string purchases = bytes("M-2SHI.DAT");
  state_.month.FileMonth = "-2";
  state_.month.FileKind = "shi";
  TukiLoad(state_.month, dataDir_, state_.TaxFactor());
  state_.SelRow = 1;

  // With the choice cleared, OK is disabled, and a click on it writes neither the old May file nor
  // the purchases file now loaded in the shared state.
  EXPECT_FALSE(button("Command5")->isEnabled());
  click("Command5");
  EXPECT_EQ(bytes("M-5URI.DAT"), fixtures::MonthFileBytes(kMaySales));
  EXPECT_EQ(bytes("M-2SHI.DAT"), purchases);
  EXPECT_EQ(text("Label8"), "100");  // the calculator kept its figures

  // Only a fresh kind, month and item turn OK back on.
  clickKind("売上");
  clickMonth(5);
  clickItem(0);
  EXPECT_TRUE(button("Command5")->isEnabled());
}

struct RangeCase {
  const char* name;
  const char* first;
  const char* second;
  bool calculatorTotal;  // the calculator's total itself is beyond the range
};
// Lets gtest print each case by its name.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class PostingOutOfRangeTest : public EntryPostingTest, public ::testing::WithParamInterface<RangeCase> {};

// Each case posts to the cash item's day 5. In every case the warning is the only message, the
// file is untouched and the calculator keeps what was typed.
TEST_P(PostingOutOfRangeTest, RefusedWithAMessageAndTheFiguresKept) {
  choose("売上", 5, 0, 5);
  typeLine(0, GetParam().first, GetParam().second);
  const QString total = text("Label8");
  click("Command5");
  const std::string message = GetParam().calculatorTotal
                                  ? CalculatorTotalOutOfRange()
                                  : PostingOutOfRange(DataFileName(5, "URI", "M-5URI.DAT"));
  EXPECT_EQ(messages(), QStringList{U(message)});
  EXPECT_EQ(dialogs_.shown()[0].icon, Icon::Warning);
  EXPECT_EQ(bytes("M-5URI.DAT"), fixtures::MonthFileBytes(kMaySales));
  EXPECT_EQ(text("Text4(0)"), U(GetParam().first));
  EXPECT_EQ(text("Text5(0)"), U(GetParam().second));
  EXPECT_EQ(text("Label8"), total);
  // Day 5 of the cash item still shows 0, so nothing reached the screen either.
  EXPECT_EQ(text("Text1(4)"), U("0 "));
}

// In Product, 9 × 10^14 × 2 = 1.8 × 10^15 overflows the calculator total. In SettledAmount, 9 ×
// 10^14 fits, but the settled 9 × 10^14 × 1.05 = 9.45 × 10^14 is refused when posting.
INSTANTIATE_TEST_SUITE_P(
    Overflow, PostingOutOfRangeTest,
    ::testing::Values(RangeCase{"Figure", "99999999999999999", "1", true},  // shows 桁あふれ
                      RangeCase{"Product", "900000000000000", "2", true},
                      // Fits the calculator, but not the settled amount (x 1.05) of the cash item.
                      RangeCase{"SettledAmount", "900000000000000", "1", false}),
    [](const auto& info) { return std::string(info.param.name); });

// With no choice made, an overflowing line shows 桁あふれ while the other lines still compute (2 × 3 =
// 6), and the total shows 桁あふれ as well.
TEST_F(EntryPostingTest, OutOfRangeFigureShowsInTheCalculator) {
  typeLine(0, "99999999999999999", "1");
  typeLine(1, "2", "3");
  EXPECT_EQ(text("Label7(0)"), U("桁あふれ"));
  EXPECT_EQ(text("Label7(1)"), "6");
  EXPECT_EQ(text("Label8"), U("桁あふれ"));
}

// The injected write fault throws. The expected message is built with ENOSPC, the file and the
// screen keep the old figures (day 1 still shows 1,000), and the calculator keeps 500.
TEST_F(EntryPostingTest, FailedSaveIsNamedAndTheScreenShowsTheFile) {
  choose("売上", 5, 0, 1);
  typeLine(0, "500", "1");
  SetWriteFaultForTesting([](const std::filesystem::path&) { throw std::runtime_error("disk full"); });
  click("Command5");

  EXPECT_EQ(messages(), QStringList{U(FileMessage(file("M-5URI.DAT"), Situation::CannotSave, ENOSPC, true))});
  expectMayFile(kCash, kCredit, kCounter);
  EXPECT_EQ(text("Text1(0)"), U("1,000 "));
  EXPECT_EQ(text("Text2"), U("2,000 "));
  EXPECT_EQ(text("Label91"), U("5,250 "));
  EXPECT_EQ(text("Label8"), "500");

  SetWriteFaultForTesting(nullptr);  // the same figures post once the disk is back
  click("Command5");
  // The second click posts 1000 + 500 = 1500, settled as 1500 × 1.05 = 1575.
  Row cash = kCash;
  cash.amount[1] = "1500";
  cash.settled[1] = "1575";
  expectMayFile(cash, kCredit, kCounter);
}

// A folder sync that returns EIO after the write gives the SavedUnconfirmed message, yet the
// screen shows the posted 1,500 on day 1.
TEST_F(EntryPostingTest, ASaveTheDiskDidNotConfirmIsShownAsPostedWithAWarning) {
  choose("売上", 5, 0, 1);
  typeLine(0, "500", "1");
  SetFolderSyncFaultForTesting([](const std::filesystem::path&) { return EIO; });
  click("Command5");

  EXPECT_EQ(messages(), QStringList{U(FileMessage(file("M-5URI.DAT"), Situation::SavedUnconfirmed, EIO))});
  EXPECT_EQ(text("Text1(0)"), U("1,500 "));
}

// Starting in Text4(0), each Enter leaves the text as it was and moves focus along Text4(i),
// Text5(i), Text4(i+1). The focus leaving the last box, Text5(9), is not checked.
TEST_F(EntryPostingTest, EnterMovesAlongTheTabOrderAndIsNotTyped) {
  type("Text4(0)", "12");
  for (int i = 0; i < 10; ++i) {
    for (const char* column : {"Text4", "Text5"}) {
      QLineEdit* current = edit(indexed(column, i));
      ASSERT_TRUE(current->hasFocus()) << column << i;
      const QString before = current->text();
      QTest::keyClick(current, Qt::Key_Return);
      EXPECT_EQ(current->text(), before);
      if (QString(column) == "Text4" || i < 9) {
        EXPECT_FALSE(current->hasFocus()) << column << i;
      }
    }
  }
  QTest::keyClick(edit("Text4(0)"), Qt::Key_Enter);  // the keypad Enter as well
  EXPECT_EQ(text("Text4(0)"), "12");
}

// A first figure entered after the second is stored (CalcFactor1[0] = 3) but does not recompute.
// The later Enter in Text5(1) recomputes the lines, giving 3 × 1500 = 4,500.
TEST_F(EntryPostingTest, OnlyASecondFigureRecomputes) {
  enter("Text5(0)", "1500");
  enter("Text4(0)", "3");
  EXPECT_EQ(text("Label7(0)"), "0");
  EXPECT_EQ(text("Label8"), "0");
  EXPECT_EQ(entry().calculator.CalcFactor1[0], Currency::fromInt(3));

  enter("Text5(1)", "0");
  EXPECT_EQ(text("Label7(0)"), "4,500");
  EXPECT_EQ(text("Label7(1)"), "");
  EXPECT_EQ(text("Label8"), "4,500");
}

// AC clears the figures, the stored factors and the line amounts, and moves focus to the first
// box.
TEST_F(EntryPostingTest, AcEmptiesTheCalculator) {
  choose("売上", 5, 0, 1);
  typeLine(0, "3", "1500");
  typeLine(9, "2", "2");
  click("Command4");
  expectCalculatorEmpty();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(entry().calculator.CalcFactor1[i], Currency()) << i;
    EXPECT_EQ(entry().calculator.CalcLineAmount[i], Currency()) << i;
  }
  EXPECT_TRUE(edit("Text4(0)")->hasFocus());
  click("Command5");  // a total of 0 is posted: only a cash item's settled amounts are derived again
  expectMayFile(kCash, kCredit, kCounter);
}

}  // namespace
}  // namespace tarvelo::testing
