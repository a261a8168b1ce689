// The credit tab driven as a user would: its controls and captions, the
// choice of kind and item with the table of the item, the totals of all
// credit items, the print button and the reset on a change of tab.
#include <QSignalSpy>

#include <fstream>

#include "core/messages.h"
#include "credit_tab_harness.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// Expected captions of Label105 rows 0 to 13: the previous December, the twelve months, then the
// total, with the digits written exactly as the tab shows them.
constexpr const char* kMonthCaptions[] = {"前年12月", "1月",   "２月",   "３月",   "４月",
                                          "５月",     "６月",  "７月",   "８月",   "９月",
                                          "１０月",   "１１月", "１２月", "合計"};

TEST_F(CreditTabTest, ControlsCarryTheirCaptionsAndStartEmpty) {
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Command24", "売上"},     {"Command25", "仕入"},     {"Command26", "経費"},
      {"Command22", "合計表示"}, {"Command13", "前年残変更"}, {"Command21", "印　刷"},
      {"Label129", "種別を下のボタンから選んでください"},     {"Label115", "月"},
      {"Label119", "売掛合計"},  {"Label120", "入金合計"},   {"Label121", "売掛残"},
      {"Label122", "買掛合計"},  {"Label123", "支払合計"},   {"Label124", "買掛残"}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(U(name)), U(caption)) << name;
  for (int row = 0; row < 14; ++row) {
    EXPECT_EQ(text(indexed("Label105", row)), U(kMonthCaptions[row])) << row;
    for (const char* column : {"Label106", "Label107", "Label108", "Label130"})
      EXPECT_EQ(cell(column, row), QString()) << column << " " << row;
  }
  // The month-balance column has no elements 13 .. 26.
  EXPECT_FALSE(has(indexed("Label108", 13)));
  EXPECT_EQ(list()->count(), 0);
  // Opening-balance change and print both wait for an item to be chosen; the figure entry waits
  // for Command13.
  for (const char* name : {"Command13", "Command21"}) EXPECT_FALSE(button(U(name))->isEnabled()) << name;
  EXPECT_FALSE(entry()->isEnabled());
  EXPECT_TRUE(entry()->alignment() & Qt::AlignRight);
}

// One kind's button caption, the four headings it must set on Label116, Label117, Label118 and
// Label128, and the code used in its file names.
struct KindCase {
  const char* name;
  const char* button;
  const char* amount;
  const char* received;
  const char* balance;
  const char* running;
  const char* kind;
};
// Gives gtest a readable name for each case in its failure output.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class CreditKindTest : public CreditTabTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CreditKindTest, HeadingsAndItemsOfTheKind) {
  const KindCase& c = GetParam();
  // One credit item and one cash item, so the list is shown to hold both.
  fixtures::WriteKind(dataDir_, c.kind, {{"掛の先", "外掛20日", {}, {}}, {"現金の先", "内現**", {}, {}}});
  // Another kind first: its headings and items must give way.
  clickKind(std::string(c.button) == "仕入" ? "売上" : "仕入");
  clickKind(c.button);
  EXPECT_EQ(text("Label116"), U(c.amount));
  EXPECT_EQ(text("Label117"), U(c.received));
  EXPECT_EQ(text("Label118"), U(c.balance));
  EXPECT_EQ(text("Label128"), U(c.running));
  EXPECT_EQ(text("Label115"), U("月"));
  EXPECT_EQ(text("Label129"), U("上のリストから項目を選んでください"));
  EXPECT_EQ(listed(), QStringList({U("掛の先"), U("現金の先")}));  // cash items too
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(state_.month.FileKind, c.kind);
  // Choosing a kind reads its files into the shared month table, which ends on the "-12" file.
  EXPECT_EQ(state_.month.FileMonth, "-12");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CreditKindTest,
    ::testing::Values(KindCase{"Sales", "売上", "売上金額", "入金金額", "売掛残", "累計売掛残", "uri"},
                      KindCase{"Purchases", "仕入", "仕入金額", "支払金額", "支払残", "累計支払残", "shi"},
                      KindCase{"Expenses", "経費", "経費金額", "支払金額", "支払残", "累計支払残", "kei"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditTabTest, PreviousDecemberCountsInTheRunningBalanceOnly) {
  // Only the previous December (month index 0) holds an amount: 50,000 on day 31 for the second
  // item.
  const Row empty{"青葉商事", "無掛20日", {}, {}};
  fixtures::WriteKind(dataDir_, "uri", {{"店頭", "内現**", {}, {}}, empty},
                      {{0, {{"店頭", "内現**", {}, {}}, {"青葉商事", "無掛20日", {{31, "50000"}}, {}}}}});
  clickKind("売上");
  // List position 1 is the second item; state_.SelRow counts rows from 1, so it becomes 2.
  clickItem(1);

  EXPECT_EQ(text("Label101"), U("青葉商事"));
  EXPECT_EQ(state_.SelRow, 2);
  EXPECT_EQ(cell("Label106", 0), U("50,000"));
  EXPECT_EQ(cell("Label107", 0), U("0"));
  EXPECT_EQ(cell("Label108", 0), U("50,000"));
  EXPECT_EQ(cell("Label130", 0), U("50,000"));
  EXPECT_EQ(cell("Label130", 12), U("50,000"));
  // The row 13 totals leave out row 0, so the amount and balance totals are 0 while the running
  // total keeps 50,000.
  EXPECT_EQ(cell("Label106", 13), U("0"));
  EXPECT_EQ(cell("Label108", 13), U("0"));
  EXPECT_EQ(cell("Label130", 13), U("50,000"));
  EXPECT_TRUE(button("Command13")->isEnabled());
  EXPECT_TRUE(button("Command21")->isEnabled());
  // The shared month table is left holding the December file.
  EXPECT_EQ(state_.month.FileMonth, "-12");
}

TEST_F(CreditTabTest, TaxExclusiveMonthsAndANegativeMonthBalance) {
  fixtures::WriteKind(dataDir_, "shi", {{"問屋", "外掛月末", {}, {}}},
                      {{5, {{"問屋", "外掛月末", {{3, "999"}}, {}}}},
                       {6, {{"問屋", "外掛月末", {}, {{30, "3000.4"}}}}}});
  clickKind("仕入");
  clickItem(0);
  // Tax-exclusive: 999 × 1.05 = 1048.95, floored to 1,048.
  EXPECT_EQ(cell("Label106", 5), U("1,048"));
  EXPECT_EQ(cell("Label108", 5), U("1,048"));
  EXPECT_EQ(cell("Label107", 6), U("3,000"));
  // June pays 3000.4 against nothing booked, so its balance is negative; the running balance is
  // 1048 − 3000.4 = −1952.4, shown as −1,952.
  EXPECT_EQ(cell("Label108", 6), U("-3,000"));
  EXPECT_EQ(cell("Label130", 6), U("-1,952"));
  EXPECT_EQ(cell("Label130", 13), U("-1,952"));
  EXPECT_EQ(cell("Label107", 13), U("3,000"));
  EXPECT_EQ(cell("Label108", 13), U("-1,952"));
}

TEST_F(CreditTabTest, AClickOnTheChosenItemReadsItsFilesAgain) {
  fixtures::WriteKind(dataDir_, "uri", {{"青葉商事", "無掛20日", {}, {}}});
  clickKind("売上");
  clickItem(0);
  EXPECT_EQ(cell("Label106", 4), U("0"));
  fixtures::WriteMonthFile(dataDir_, "M-4uri.DAT", {{"青葉商事", "無掛20日", {{9, "7000"}}, {}}});
  // Nothing is kept between clicks: the April file written after the first click shows up on the
  // second.
  clickItem(0);
  EXPECT_EQ(cell("Label106", 4), U("7,000"));
}

TEST_F(CreditTabTest, AKindWithoutFilesListsNothingAndSaysNothing) {
  clickKind("経費");
  EXPECT_EQ(list()->count(), 0);
  EXPECT_TRUE(messages().empty());
  // Listing a kind that has no files creates none.
  EXPECT_TRUE(folder().empty());
}

TEST_F(CreditTabTest, ADamagedFileIsNamedAndTheTabStaysUsable) {
  fixtures::WriteKind(dataDir_, "uri", {{"青葉商事", "無掛20日", {{1, "100"}}, {}}});
  fixtures::WriteKind(dataDir_, "kei", {{"家賃", "無掛月末", {{1, "100"}}, {}}});
  {
    std::ofstream cut(file("M-4uri.DAT"), std::ios::binary | std::ios::app);
    // A half row appended after the last full one makes the file end early.
    cut << "\"half\",\"row\"\r\n";
  }
  const auto before = folder();
  clickKind("売上");
  clickItem(0);
  // The ledger tells what is wrong with the file, once.
  const std::string damage = DamagedFileMessage(DataFileName(4, "uri", "M-4uri.DAT"), 34, Damage::EndsEarly);
  // Built from the message helpers, so the test checks which file and which damage are named, not
  // the wording.
  EXPECT_EQ(messages(), QStringList{U(CannotShow("売上の項目「青葉商事」の表", damage))});
  EXPECT_EQ(cell("Label106", 1), QString());
  // With no table shown, the opening balance cannot be changed.
  EXPECT_FALSE(button("Command13")->isEnabled());

  // The other kinds still work, and nothing was written.
  clickKind("経費");
  clickItem(0);
  // The row is in all thirteen expense files, and the table's total leaves out the previous
  // December, so 12 × 100 = 1,200.
  EXPECT_EQ(cell("Label106", 13), U("1,200"));

  // The totals show the side whose files could be read.
  click("Command22");
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1], U(CannotShow("売掛の合計", damage)));
  // The receivable side reads the damaged sales file, so its totals stay blank.
  EXPECT_EQ(text("Label102"), QString());
  EXPECT_EQ(text("Label104"), QString());
  // The payable totals include the previous December: 13 × 100 = 1,300.
  EXPECT_EQ(text("Label109"), U("1,300"));
  EXPECT_EQ(fixtures::DifferingFiles(before, folder()), std::vector<std::string>{});
}

TEST_F(CreditTabTest, TotalsOfAllCreditItemsIncludeThePreviousDecember) {
  fixtures::WriteKind(dataDir_, "uri", {{"掛売", "無掛月末", {}, {}}, {"店頭", "内現**", {{1, "999"}}, {{1, "999"}}}},
                      {{0, {{"掛売", "無掛月末", {{31, "10000"}}, {}}, {"店頭", "内現**", {}, {}}}},
                       {1, {{"掛売", "無掛月末", {}, {{20, "10000"}}}, {"店頭", "内現**", {}, {}}}}});
  fixtures::WriteKind(dataDir_, "shi", {{"問屋", "外掛月末", {}, {}}},
                      {{3, {{"問屋", "外掛月末", {{1, "999"}}, {{28, "500"}}}}}});
  fixtures::WriteKind(dataDir_, "kei", {{"電気代", "無掛25日", {}, {}}},
                      {{12, {{"電気代", "無掛25日", {{1, "2000"}}, {{25, "2000"}}}}}});
  clickKind("売上");
  clickItem(0);
  const QString shownDecember = cell("Label106", 0);

  click("Command22");
  // Receivables: 10,000 booked in the previous December and received in January; the cash item's
  // 999 in every month counts nowhere.
  EXPECT_EQ(text("Label102"), U("10,000"));
  EXPECT_EQ(text("Label103"), U("10,000"));
  EXPECT_EQ(text("Label104"), U("0"));
  // Payables: purchases of 999 × 1.05 floored to 1,048 plus expenses of 2,000 give 3,048; paid 500
  // + 2,000 = 2,500; open 548.
  EXPECT_EQ(text("Label109"), U("3,048"));
  EXPECT_EQ(text("Label110"), U("2,500"));
  EXPECT_EQ(text("Label111"), U("548"));
  // Showing the totals empties the item list but leaves the table as it was.
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(cell("Label106", 0), shownDecember);  // the table keeps what it showed
  EXPECT_TRUE(messages().empty());
}

TEST_F(CreditTabTest, PrintAsksTheWindowForAScreenCopy) {
  fixtures::WriteKind(dataDir_, "uri", {{"青葉商事", "無掛20日", {}, {}}});
  QSignalSpy spy(tab_.get(), &TabPage::printWindowRequested);
  clickKind("売上");
  clickItem(0);
  click("Command21");
  // The click must emit printWindowRequested exactly once.
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(CreditTabTest, ResetOnAChangeOfTabEmptiesListTableAndTotalsAndKeepsHeadings) {
  fixtures::WriteKind(dataDir_, "kei", {{"電気代", "無掛25日", {{1, "2000"}}, {}}});
  clickKind("経費");
  clickItem(0);
  click("Command22");
  // Choose the kind and item again after the totals, since showing the totals empties the list;
  // then open the entry and type into it, so the reset has every control to clear.
  clickKind("経費");
  clickItem(0);
  click("Command13");
  type("Text12", "123");

  // Runs every reset step in the order kResetOrder gives, as a change of tab would.
  for (ResetStep step : kResetOrder) tab_->resetStep(step);

  EXPECT_EQ(list()->count(), 0);
  for (int row = 0; row < 14; ++row)
    for (const char* column : {"Label106", "Label107", "Label108", "Label130"})
      EXPECT_EQ(cell(column, row), QString()) << column << " " << row;
  for (const char* name : {"Label102", "Label103", "Label104", "Label109", "Label110", "Label111"})
    EXPECT_EQ(text(U(name)), QString()) << name;
  EXPECT_FALSE(button("Command13")->isEnabled());
  EXPECT_FALSE(button("Command21")->isEnabled());
  EXPECT_FALSE(entry()->isEnabled());
  EXPECT_EQ(entry()->text(), QString());
  // The headings, the chosen item's name and the prompt survive the reset.
  EXPECT_EQ(text("Label116"), U("経費金額"));
  EXPECT_EQ(text("Label101"), U("電気代"));
  EXPECT_EQ(text("Label129"), U("上のリストから項目を選んでください"));
}

}  // namespace
}  // namespace tarvelo::testing
