// The entry tab's choice of kind, month, item and day, what it displays, and
// the reset on a change of tab.
#include <QButtonGroup>
#include <QDateTime>
#include <QFrame>
#include <QSignalSpy>
#include <QTimer>
#include <fstream>

#include "core/messages.h"
#include "entry_tab_harness.h"
#include "fixtures/reduced_cafe.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// May sales in list order: a tax-exclusive cash item, a tax-exclusive credit item and a
// tax-inclusive cash item. The month total is 2000 × 1.05 + 2000 × 1.05 + 1050 = 5,250.
const std::vector<Row> kMaySales = {
    {"山田商店", "外現**", {{1, "1000"}, {2, "1000"}}, {{1, "1050"}, {2, "1050"}}},
    {"株式会社ｱｵﾊﾞ, 本社", "外掛20日", {{3, "2000"}}, {{10, "5000"}, {25, "3000"}}},
    {"①番館～カフェ", "内現**", {{4, "1050"}}, {{4, "1050"}}},
};

// Before any kind is clicked, every month and day button, AC, OK, invoice and credit are disabled,
// and every display is empty.
TEST_F(EntryTabTest, OpensInItsDesignedState) {
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Command1", "売上"},     {"Command2", "仕入"},   {"Command3", "経費"},       {"Command20", "掛処理"},
      {"Command10", "請求書"},  {"Command7", "印刷"},   {"Command8", "終了"},       {"Command4", "AC"},
      {"Command5", "OK"},       {"Frame1", "入力月の選択"}, {"Frame2", "検算電卓"}, {"Label9", "税抜合計"},
      {"Label10", "税込合計"},  {"Label95", "総合計"},  {"Label96", "構成比"},     {"Label93", "構成比グラフ"},
      {"Option1(0)", "1月"},    {"Option1(11)", "12月"}, {"Option2(0)", "１日"},   {"Option2(9)", "１０日"},
      {"Option2(30)", "３１日"}, {"Label2", "売上・仕入・経費のいずれかを選択してください"}};
  // Option1 and Option2 are indexed from 0, so Option1(11) is December and Option2(30) is the
  // 31st.
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(name), U(caption)) << name;

  for (int i = 0; i < 12; ++i) EXPECT_FALSE(button(indexed("Option1", i))->isEnabled()) << i;
  for (int i = 0; i < 31; ++i) {
    EXPECT_FALSE(button(indexed("Option2", i))->isEnabled()) << i;
    EXPECT_EQ(text(indexed("Text1", i)), "") << i;
  }
  for (const char* name : {"Command4", "Command5", "Command10", "Command20"}) EXPECT_FALSE(button(name)->isEnabled()) << name;
  for (const char* name : {"Command1", "Command2", "Command3", "Command7", "Command8"}) EXPECT_TRUE(button(name)->isEnabled()) << name;
  for (const char* name : {"Label1", "Label3", "Label4", "Text2", "Text3", "Label91", "Label92", "Label8"})
    EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(list()->count(), 0);
}

// A kind click enables all twelve month buttons. A month click lists its file's items in file
// order and shows the month total.
TEST_F(EntryTabTest, MonthListsTheItemsOfItsFileAndTheMonthTotal) {
  writeMonth("M-5URI.DAT", kMaySales);
  writeMonth("M-6uri.DAT", {kMaySales[0]});
  clickKind("売上");
  EXPECT_EQ(text("Label2"), U("入力する月をリストから選んでください"));
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(button(indexed("Option1", i))->isEnabled()) << i;

  clickMonth(5);
  EXPECT_EQ(listed(), QStringList({U("山田商店"), U("株式会社ｱｵﾊﾞ, 本社"), U("①番館～カフェ")}));
  EXPECT_EQ(text("Label4"), U(" 5月"));
  EXPECT_EQ(text("Label91"), U("5,250 "));  // 2100 + 2100 + 1050
  EXPECT_EQ(text("Label2"), U("入力する項目をリストから選んでください"));
  // The chosen month is kept as the file-name part -5, and the kind as the upper-case code URI.
  EXPECT_EQ(state_.SelMonth, "-5");
  EXPECT_EQ(state_.month.FileKind, "URI");

  clickMonth(6);  // the lower-case file serves the upper-case kind code as well
  EXPECT_EQ(listed(), QStringList({U("山田商店")}));
  // June's only item gives 2000 × 1.05 = 2,100.
  EXPECT_EQ(text("Label91"), U("2,100 "));
}

// Choosing position 2 shows its days, its total without tax (Int(1050 / 1.05) = 1,000), its total
// with tax, and its share 1050 / 5250 = 20 %, printed with a bare point when whole.
TEST_F(EntryTabTest, ItemShowsItsDaysTotalsAndShare) {
  writeMonth("M-5URI.DAT", kMaySales);
  clickKind("売上");
  clickMonth(5);
  clickItem(2);
  EXPECT_EQ(text("Label3"), U("①番館～カフェ"));
  EXPECT_EQ(text("Label4"), U(" 5月"));
  EXPECT_EQ(text("Label1"), U("内現**"));
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(text(indexed("Text1", d - 1)), d == 4 ? U("1,050 ") : U("0 ")) << d;
  EXPECT_EQ(text("Text2"), U("1,000 "));
  EXPECT_EQ(text("Text3"), U("1,050 "));
  EXPECT_EQ(text("Label91"), U("5,250 "));
  EXPECT_EQ(text("Label92"), U("20.% "));  // 1050 / 5250
  EXPECT_EQ(find<QFrame>("Shape4")->width(), TwipsToPixels(4640.0 * 1050 / 5250));
  EXPECT_EQ(text("Label2"), U("入力する日付をクリックしてください"));
  // SelRow counts from 1: list position 2 is row 3.
  EXPECT_EQ(state_.SelRow, 3);
  EXPECT_EQ(entry().SelRowTotal, Currency::fromInt(1050));
  // The item choice enables the days, AC and OK, and puts the focus in the calculator.
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(button(indexed("Option2", i))->isEnabled()) << i;
  EXPECT_TRUE(button("Command4")->isEnabled());
  EXPECT_TRUE(button("Command5")->isEnabled());
  EXPECT_TRUE(edit("Text4(0)")->hasFocus());
}

// Clicking the item that is already chosen chooses it again: the calculator
// is emptied and the item's amounts come back, also after "掛処理".
TEST_F(EntryTabTest, ClickOnTheChosenItemChoosesItAgain) {
  writeMonth("M-5URI.DAT", kMaySales);
  // Chooses the credit item, fills the calculator and enters settlement mode, where day 10 shows
  // its settled 5,000.
  choose("売上", 5, 1, 5);
  typeLine(0, U("3"), U("1500"));
  ASSERT_EQ(text("Label8"), U("4,500"));
  click("Command20");
  ASSERT_EQ(text(indexed("Text1", 9)), U("5,000 "));

  // Clicking the same item again empties the calculator and shows amounts again: day 3 has 2,000
  // and day 10 goes back to 0.
  clickItem(1);
  EXPECT_EQ(text("Text4(0)"), QString());
  EXPECT_EQ(text("Label8"), QString());
  EXPECT_EQ(text(indexed("Text1", 2)), U("2,000 "));
  EXPECT_EQ(text(indexed("Text1", 9)), U("0 "));
  EXPECT_EQ(text("Text2"), U("2,000 "));
}

// One item alone in month 5 of a kind's file, with the totals, share, bar width and invoice and
// credit button states it should give.
struct AttributeCase {
  const char* name;
  const char* kind;
  const char* file;
  Row item;
  const char* withoutTax;
  const char* withTax;
  const char* share;
  // The expected bar width in twips; 4640 twips is the full bar.
  double barTwips;
  // Whether the invoice button should be enabled.
  bool invoice;
  // Whether the credit button should be enabled.
  bool credit;
};
// Names each case by its name in gtest output.
void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }

class ItemByAttributeTest : public EntryTabTest, public ::testing::WithParamInterface<AttributeCase> {};

// Writes the case's file, chooses its kind, month 5 and its only item, then checks the displays
// and buttons.
TEST_P(ItemByAttributeTest, TotalsShareAndCommands) {
  const AttributeCase& c = GetParam();
  writeMonth(c.file, {c.item});
  clickKind(c.kind);
  clickMonth(5);
  clickItem(0);
  EXPECT_EQ(text("Text2"), U(c.withoutTax));
  EXPECT_EQ(text("Text3"), U(c.withTax));
  EXPECT_EQ(text("Label92"), U(c.share));
  EXPECT_EQ(find<QFrame>("Shape4")->width(), TwipsToPixels(c.barTwips));
  EXPECT_EQ(button("Command10")->isEnabled(), c.invoice);
  EXPECT_EQ(button("Command20")->isEnabled(), c.credit);
}

// The exclusive case's share is 2000 / 2100 = 95.24 %, and the rounded case cuts 1000 / 1.05 =
// 952.38 to 952. Invoice is enabled only for the sales credit item, and credit for each item whose
// attribute holds 掛.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ItemByAttributeTest,
    ::testing::Values(
        // A tax-exclusive item alone in its month: the month total carries the tax.
        AttributeCase{"ExclusiveCashSales", "売上", "M-5URI.DAT", {"山田商店", "外現**", {{1, "1000"}, {2, "1000"}}, {}},
                      "2,000 ", "2,100 ", "95.24% ", 4640.0 * 2000 / 2100, false, false},
        AttributeCase{"InclusiveCreditSales", "売上", "M-5uri.DAT", {"鈴木商店", "内掛月末", {{1, "1050"}}, {}},
                      "1,000 ", "1,050 ", "100.% ", 4640, true, true},
        AttributeCase{"InclusiveRoundsDown", "仕入", "M-5SHI.DAT", {"田中物産", "内現**", {{7, "1000"}}, {}},
                      "952 ", "1,000 ", "100.% ", 4640, false, false},
        // A month total of 0 divides by 1; the bar of a sum of 0 is 1 / 1.
        AttributeCase{"CreditPurchaseWithoutAmounts", "仕入", "M-5shi.DAT", {"丸三商事", "外掛20日", {}, {}},
                      "0 ", "0 ", ".% ", 4640, false, true},
        AttributeCase{"TaxFreeCreditExpense", "経費", "M-5KEI.DAT", {"家賃", "無掛10日", {{1, "80000"}}, {}},
                      "80,000 ", "80,000 ", "100.% ", 4640, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The month total is -500 + 2500 = 2000, so the first item's share is -500 / 2000 = -25 %. Its bar
// is drawn as for a sum of 1: 4640 × 1 / 2000 twips.
TEST_F(EntryTabTest, NegativeSumShowsNegativeShareAndTheShortestBar) {
  writeMonth("M-5KEI.DAT", {{"返品", "無現**", {{1, "-500"}}, {}}, {"消耗品", "無現**", {{1, "2500"}}, {}}});
  clickKind("経費");
  clickMonth(5);
  clickItem(0);
  EXPECT_EQ(text("Label92"), U("-25.% "));
  EXPECT_EQ(find<QFrame>("Shape4")->width(), TwipsToPixels(4640.0 / 2000));
}

// The harness answers every dialog OK, but here Cancel is answered, so the invoice stops after its
// first message and no print surface is made.
TEST_F(EntryTabTest, InvoiceButtonFollowsKindAndItem) {
  writeMonth("M-5URI.DAT", kMaySales);
  clickKind("売上");
  clickMonth(5);
  clickItem(1);  // credit customer
  ASSERT_TRUE(button("Command10")->isEnabled());
  AnswerAll(dialogs_, kAnswerCancel);
  click("Command10");
  EXPECT_EQ(messages(), QStringList{U("請求書の印刷を行います")});
  EXPECT_TRUE(surfaces_.made.empty());

  clickKind("売上");  // keeps its state
  EXPECT_TRUE(button("Command10")->isEnabled());
  // Purchases have no invoice, so the button turns off.
  clickKind("仕入");
  EXPECT_FALSE(button("Command10")->isEnabled());
}

// For day 1 and day 31, the day click sets the guidance, stores the day counted from 0, checks its
// button, and moves focus to Text4(0) while Text4(3) keeps its 7.
TEST_F(EntryTabTest, DayButtonsNameTheirDay) {
  writeMonth("M-5URI.DAT", kMaySales);
  clickKind("売上");
  clickMonth(5);
  clickItem(0);
  for (const auto& [day, guidance] : std::vector<std::pair<int, const char*>>{
           {1, " 1日の数字を検算して入力します"}, {31, " 31日の数字を検算して入力します"}}) {
    enter("Text4(3)", "7");  // a day click keeps the calculator and takes the focus to its first box
    clickDay(day);
    EXPECT_EQ(text("Label2"), U(guidance));
    EXPECT_EQ(entry().SelDay, day - 1);
    EXPECT_TRUE(button(indexed("Option2", day - 1))->isChecked());
    EXPECT_TRUE(edit("Text4(0)")->hasFocus());
    EXPECT_FALSE(text("Text4(3)").isEmpty());
  }
}

// With no March purchases file the list is empty, the total shows 0, no message appears and the
// data folder stays empty.
TEST_F(EntryTabTest, MissingMonthFileListsNothingAndCreatesNothing) {
  clickKind("仕入");
  clickMonth(3);
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(text("Label91"), U("0 "));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dataDir_));
}

// The May file is cut 30 bytes short so that it ends inside a row. A good April month and item are
// chosen first, so the checks below show the failed load turning posting off.
TEST_F(EntryTabTest, DamagedMonthFileIsNamedAndLeftAlone) {
  writeMonth("M-4URI.DAT", kMaySales);
  const std::string whole = fixtures::MonthFileBytes(kMaySales);
  const std::string damaged = whole.substr(0, whole.size() - 30);  // ends inside a row
  std::ofstream(file("M-5URI.DAT"), std::ios::binary) << damaged;

  clickKind("売上");
  clickMonth(4);
  clickItem(0);
  clickMonth(5);
  // The expected message is built from the file name, 91 and Damage::EndsEarly, and is wrapped as
  // the list that could not be shown.
  const std::string damage = DamagedFileMessage(DataFileName(5, "URI", "M-5URI.DAT"), 91, Damage::EndsEarly);
  EXPECT_EQ(messages(), QStringList{U(CannotShow("項目のリスト", damage))});
  EXPECT_EQ(dialogs_.shown()[0].icon, Icon::Warning);
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(text("Label91"), "");
  // Nothing can be posted to it.
  EXPECT_FALSE(button("Command5")->isEnabled());
  EXPECT_FALSE(button("Command20")->isEnabled());
  EXPECT_FALSE(button("Option2(0)")->isEnabled());
  // The damaged file is not rewritten.
  EXPECT_EQ(bytes("M-5URI.DAT"), damaged);
}

// Runs the reset of a change of tab, as the main window does.
void ChangeTab(EntryTab& tab) {
  for (ResetStep step : kResetOrder) tab.resetStep(step);
}

// A change of tab resets settlement mode, the choice and every display, and hides the bar, but the
// calculator's lines and total stay.
TEST_F(EntryTabTest, ChangeOfTabEmptiesTheChoiceButKeepsTheCalculator) {
  writeMonth("M-5URI.DAT", kMaySales);
  choose("売上", 5, 1, 10);
  click("Command20");
  ASSERT_EQ(entry().CreditMode, 1);
  typeLine(0, "3", "1500");

  ChangeTab(*tab_);

  EXPECT_EQ(entry().CreditMode, 0);
  EXPECT_EQ(list()->count(), 0);
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(button(indexed("Option1", i))->isEnabled()) << i;
    EXPECT_FALSE(button(indexed("Option1", i))->isChecked()) << i;
  }
  for (int i = 0; i < 31; ++i) {
    EXPECT_FALSE(button(indexed("Option2", i))->isEnabled()) << i;
    EXPECT_FALSE(button(indexed("Option2", i))->isChecked()) << i;
    EXPECT_EQ(text(indexed("Text1", i)), "") << i;
  }
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Text2", "Text3", "Label91", "Label92"})
    EXPECT_EQ(text(name), "") << name;
  EXPECT_FALSE(find<QFrame>("Shape4")->isVisible());
  for (const char* name : {"Command10", "Command20", "Command5"}) EXPECT_FALSE(button(name)->isEnabled()) << name;
  EXPECT_EQ(text("Text4(0)"), "3");
  EXPECT_EQ(text("Text5(0)"), "1500");
  EXPECT_EQ(text("Label7(0)"), "4,500");
  EXPECT_EQ(text("Label8"), "4,500");
  EXPECT_TRUE(button("Command1")->isEnabled());
}

// The date is zero-padded but the hour is not (9:05:03). Timer1 ticks every 100 ms and is already
// running.
TEST_F(EntryTabTest, ClockShowsDateAndTime) {
  tab_->showClock(QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3)));
  EXPECT_EQ(text("Label5"), "2024/05/07");
  EXPECT_EQ(text("Label6"), "9:05:03");
  tab_->showClock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
  EXPECT_EQ(text("Label6"), "23:59:59");
  auto* timer = find<QTimer>("Timer1");
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_TRUE(timer->isActive());
}

// Each button click emits only its own signal, once.
TEST_F(EntryTabTest, PrintAndEndAskTheMainWindow) {
  QSignalSpy print(tab_.get(), &TabPage::printWindowRequested);
  QSignalSpy end(tab_.get(), &TabPage::endProgramRequested);
  click("Command7");
  EXPECT_EQ(print.count(), 1);
  EXPECT_EQ(end.count(), 0);
  click("Command8");
  EXPECT_EQ(end.count(), 1);
}

}  // namespace
}  // namespace tarvelo::testing

namespace tarvelo::testing {
namespace {

// The totals of a reduced item at its rate of the chosen month, and the
// month total with every item at its own rate.
TEST_F(EntryTabTest, AReducedItemShowsItsTotalsAtTheMonthsRate) {
  // Writes the reduced-rate cafe fixture and reads its rates, then sets the standard rate to 10 %
  // with the factor derived from it.
  fixtures::WriteReducedCafe(dataDir_);
  state_.settings.reduced = ReadReducedRates(dataDir_);
  state_.settings.TaxRate = Currency::fromInt(10);
  state_.settings.TaxFactor = TaxFactorOf(state_.settings.TaxRate);
  struct Expected {
    int month;
    int item;
    const char* withoutTax;
    const char* withTax;
    const char* monthTotal;
  };
  // Item 1 is 1,000 without tax in months 3 and 4, but 1,080 and 1,010 with tax, so its rate
  // follows the month. Item 0 gives 1,100 at the 10 % set above, and the month totals differ with
  // the rates.
  for (const Expected& e : {Expected{3, 1, "1,000 ", "1,080 ", "3,260 "}, Expected{4, 1, "1,000 ", "1,010 ", "3,190 "},
                            Expected{4, 2, "1,069 ", "1,080 ", "3,190 "}, Expected{4, 0, "1,000 ", "1,100 ", "3,190 "}}) {
    clickKind("売上");
    clickMonth(e.month);
    clickItem(e.item);
    EXPECT_EQ(text("Text2"), U(e.withoutTax)) << e.month << " " << e.item;
    EXPECT_EQ(text("Text3"), U(e.withTax)) << e.month << " " << e.item;
    EXPECT_EQ(text("Label91"), U(e.monthTotal)) << e.month;
  }
}

}  // namespace
}  // namespace tarvelo::testing
