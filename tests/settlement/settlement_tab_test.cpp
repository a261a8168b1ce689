// The settlement tab: its controls, the display, the inventory entries and
// the reset on a change of tab.
#include <QFrame>

#include <utility>

#include "core/messages.h"
#include "fixtures/whole_rows.h"

#include "settlement_tab_harness.h"

namespace tarvelo::testing {
namespace {

// --- controls at their designed places --------------------------------------------

struct PlaceCase {
  // The control's name, with an index in parentheses for array controls; x, y, w and h are in
  // twips.
  const char* name;
  double x, y, w, h;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class SettlementPlaceTest : public SettlementTabTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SettlementPlaceTest, AtItsDesignedRectangle) {
  const PlaceCase& c = GetParam();
  QWidget* w = find<QWidget>(U(c.name));
  // TwipsRect converts the designed twips so they compare with the widget's geometry.
  EXPECT_EQ(w->geometry(), TwipsRect(c.x, c.y, c.w, c.h));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SettlementPlaceTest,
    ::testing::Values(PlaceCase{"Label48", 360, 615, 375, 300}, PlaceCase{"Label49", 735, 615, 1215, 300},
                      PlaceCase{"Label54", 5595, 615, 900, 300}, PlaceCase{"Label53", 6495, 615, 1215, 300},
                      PlaceCase{"Label52", 7710, 615, 900, 300}, PlaceCase{"Label50", 9840, 615, 1215, 300},
                      PlaceCase{"Label78(0)", 360, 915, 375, 300}, PlaceCase{"Label78(11)", 360, 4215, 375, 300},
                      PlaceCase{"Label59(0)", 735, 915, 1215, 300}, PlaceCase{"Label63(5)", 5595, 2415, 900, 300},
                      PlaceCase{"Label65(11)", 7710, 4215, 900, 300}, PlaceCase{"Label67(11)", 9840, 4215, 1215, 300},
                      PlaceCase{"Label58(12)", 360, 4515, 375, 300}, PlaceCase{"Label68", 735, 4515, 1215, 300},
                      PlaceCase{"Label72", 5595, 4515, 900, 300}, PlaceCase{"Label74", 6495, 4515, 1215, 300},
                      PlaceCase{"Label73", 7710, 4515, 900, 300}, PlaceCase{"Label76", 9840, 4515, 1215, 300},
                      PlaceCase{"Shape2", 420, 5160, 2865, 1905}, PlaceCase{"Label81", 540, 5280, 1170, 270},
                      PlaceCase{"Label84", 540, 6600, 1170, 270}, PlaceCase{"Text6", 1800, 5280, 1320, 315},
                      PlaceCase{"Text7", 1800, 5720, 1320, 315}, PlaceCase{"Label79", 1800, 6160, 1320, 315},
                      PlaceCase{"Label80", 1800, 6600, 1320, 315}, PlaceCase{"Label77", 3720, 4920, 1815, 375},
                      PlaceCase{"Label99", 9000, 4920, 1815, 375}, PlaceCase{"List5", 3480, 5160, 2295, 2400},
                      PlaceCase{"List6", 6120, 5160, 2295, 2400}, PlaceCase{"List7", 8760, 5160, 2295, 2400},
                      PlaceCase{"Label100", 3720, 7640, 7335, 210}, PlaceCase{"Command12", 480, 7320, 1118, 345},
                      PlaceCase{"Command15", 2040, 7320, 1118, 345}, PlaceCase{"ComShohizei", 8160, 45, 1560, 330}),
    [](const auto& info) {
      // Test names allow only letters, digits and underscores, so "Label78(0)" becomes
      // "Label78_0_".
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == '(' || ch == ')') ch = '_';
      return name;
    });

// Before any display the print button is disabled and every figure, list and prompt is empty; only
// the fixed captions show.
TEST_F(SettlementTabTest, StartsEmptyWithPrintDisabledAndItsCaptions) {
  EXPECT_EQ(button("Command12")->text(), U("表　示"));
  EXPECT_EQ(button("Command15")->text(), U("決算印刷"));
  EXPECT_FALSE(button("Command15")->isEnabled());
  EXPECT_EQ(box("Text6")->toolTip(), U("期首棚卸し額を入力してください"));
  EXPECT_EQ(box("Text7")->toolTip(), U("期末棚卸し額を入力してください"));
  EXPECT_EQ(text("Label58(12)"), U("計"));
  EXPECT_EQ(text("Label55"), U("粗利益"));
  EXPECT_EQ(text("Label78(11)"), U("12"));
  EXPECT_EQ(text("Label88"), U("仕入項目"));
  for (int n = 59; n <= 67; ++n) EXPECT_TRUE(cell(n, 0).isEmpty()) << n;
  EXPECT_TRUE(text("Label79").isEmpty());
  EXPECT_TRUE(text("Label100").isEmpty());
  EXPECT_TRUE(lines("List5").isEmpty());
  // Month cells are at 9.75 points and total cells at 9.
  EXPECT_EQ(label("Label59(0)")->font().pointSizeF(), 9.75);
  EXPECT_EQ(label("Label72")->font().pointSizeF(), 9);
  // The lists use a font whose half-width characters share one width.
  auto* list = find<QListWidget>(U("List6"));
  // Equal advances for digits, blank, W and comma mean that half-width characters share one width,
  // so the padded amounts line up in columns.
  const QFontMetrics metrics(list->font());
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("1")), metrics.horizontalAdvance(QStringLiteral(" ")));
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("W")), metrics.horizontalAdvance(QStringLiteral(",")));
}

// Tabbing goes from the display button to Text6 and on to Text7.
TEST_F(SettlementTabTest, FocusOrderRunsFromTheCommandsToTheInventoryBoxes) {
  button("Command12")->setFocus();
  QTest::keyClick(button("Command12"), Qt::Key_Tab);  // Command15 is disabled
  EXPECT_EQ(focused(), box("Text6"));
  QTest::keyClick(box("Text6"), Qt::Key_Tab);
  EXPECT_EQ(focused(), box("Text7"));
}

// --- display ---------------------------------------------------------------------------

TEST_F(SettlementTabTest, DisplayShowsTheStatementOfTheYear) {
  WriteSmallYear(dataDir());
  clickShow();
  EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();

  // January: sales 2098 + 1050, purchases 1050, expenses 300.
  const QStringList january = {"3,148 ", "1,050 ", "300 ", "2,098 ", "66.65% ", "1,798 ", "57.12% ", "2,098 ", "1,798 "};
  // February: sales only.
  const QStringList february = {"2,100 ", "0 ", "0 ", "2,100 ", "100.00% ", "2,100 ", "100.00% ", "4,198 ", "3,898 "};
  // March: no sales; its costs count, its margins stay empty.
  const QStringList march = {"0 ", "525 ", "200 ", "-525 ", "", "-725 ", "", "3,673 ", "3,173 "};
  const QStringList december = {"0 ", "0 ", "0 ", "0 ", "", "0 ", "", "3,673 ", "3,173 "};
  // Columns run sales, purchases, expenses, gross profit, its margin, net profit, its margin, then
  // the running gross and net; for example, January purchases are 1,000 plus 5 % = 1,050, gross is
  // 3,148 - 1,050 = 2,098 with 2,098 / 3,148 = 66.65 %, and February's running gross is 2,098 +
  // 2,100 = 4,198.
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(cell(59 + c, 0), january[c]) << "Label" << 59 + c;
    EXPECT_EQ(cell(59 + c, 1), february[c]) << "Label" << 59 + c;
    EXPECT_EQ(cell(59 + c, 2), march[c]) << "Label" << 59 + c;
    EXPECT_EQ(cell(59 + c, 11), december[c]) << "Label" << 59 + c;
  }
  const QStringList totals = {"5,248 ", "1,575 ", "500 ", "3,673 ", "69.99% ", "60.46% ", "3,173 ", "3,673 ", "3,173 "};
  // Label72 to Label74 hold 69.99 %, 60.46 % and 3,173, while the placements put Label74 in the
  // net column and Label73 in the net-margin column; 3,673 / 5,248 = 69.99 %.
  for (int t = 0; t < 9; ++t) EXPECT_EQ(text(QStringLiteral("Label%1").arg(68 + t)), totals[t]) << "Label" << 68 + t;
  // Label79 shows the net profit of 3,173 before any inventory is entered.
  EXPECT_EQ(text("Label79"), U("3,173 "));
  // Tax: 99 + 50 + 100 on sales, less 50 + 25 on purchases.
  EXPECT_EQ(text("Label80"), U("174 "));
  // The prompt asks for the opening inventory first.
  EXPECT_EQ(text("Label100"), U("期首棚卸額を入力してください"));

  // Lists alternate a name line and an amount line right-aligned to 12 characters, largest amount
  // first, so B食堂 with 3,150 comes before A商店 with 2,098.
  EXPECT_EQ(lines("List5"), (QStringList{U("B食堂"), "       3,150", U("A商店"), "       2,098"}));
  EXPECT_EQ(lines("List6"), (QStringList{U("C問屋"), "       1,575"}));
  EXPECT_EQ(lines("List7"), (QStringList{U("家賃"), "         500"}));
  EXPECT_TRUE(button("Command15")->isEnabled());
  // After a display the focus waits in the opening box.
  EXPECT_EQ(focused(), box("Text6"));
}

TEST_F(SettlementTabTest, AKindWithoutFilesIsEmptyWithoutAMessage) {
  using fixtures::Row;
  // Purchases and expenses have no files at all; they count as zero, the sales total reads 60,000,
  // and printing is still allowed.
  fixtures::WriteKind(dataDir(), "uri", {Row{"現金売上", "無現**", {{1, "5000"}}}});
  clickShow();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(text("Label68"), U("60,000 "));
  EXPECT_EQ(text("Label69"), U("0 "));
  EXPECT_TRUE(lines("List6").isEmpty());
  EXPECT_TRUE(button("Command15")->isEnabled());
}

TEST_F(SettlementTabTest, AMissingFileIsNamedAndNothingIsShownOrPrintable) {
  WriteSmallYear(dataDir());
  clickShow();
  box("Text6")->setText(QStringLiteral("100"));
  // Text6 holds a typed 100 when June's purchase file is removed and the display runs again.
  std::filesystem::remove(dataDir() / "M-6shi.DAT");
  clickShow();
  const std::string missing =
      FileMessage({DataFileName(6, "shi", "M-6shi.DAT"), Situation::CannotRead, Reason::NotFound});
  // The only message names the missing file, and the failed display clears every figure, Text6
  // included, and disables printing.
  EXPECT_EQ(messages(), QStringList{U(CannotShow("決算", missing))});
  for (int n = 59; n <= 67; ++n) EXPECT_TRUE(cell(n, 0).isEmpty()) << n;
  for (int n = 68; n <= 76; ++n) EXPECT_TRUE(text(QStringLiteral("Label%1").arg(n)).isEmpty()) << n;
  EXPECT_TRUE(text("Label79").isEmpty());
  EXPECT_TRUE(text("Label80").isEmpty());
  EXPECT_TRUE(box("Text6")->text().isEmpty());
  EXPECT_TRUE(lines("List5").isEmpty());
  EXPECT_FALSE(button("Command15")->isEnabled());

  // An inventory entered now builds on no figures of the earlier display
  // (its net profit was 3,173).
  enter("Text6", QStringLiteral("1500"));
  // The failed display left a net profit of zero, so 0 - 1,500 = -1,500; a figure formed by an
  // entry has no trailing blank, unlike a displayed one.
  EXPECT_EQ(text("Label79"), QStringLiteral("-1,500"));
}

TEST_F(SettlementTabTest, AYearWhoseSumsLeaveTheRangeIsNotShown) {
  // Two months of 900,000,000,000,000 each: every file is readable, the
  // year's total is not.
  const fixtures::Row huge{"A", "無現**", {{1, "900000000000000"}}};
  // Each month holds 900 trillion, which is within range alone, but their sum of 1.8 quadrillion
  // exceeds the largest amount, so the display stops and printing stays disabled.
  fixtures::WriteKind(dataDir(), "uri", {{"A", "無現**", {}}}, {{1, {huge}}, {2, {huge}}});
  clickShow();
  EXPECT_EQ(messages(), QStringList{U(CannotShow("決算", SumOutOfRange("売上・仕入・経費")))});
  EXPECT_FALSE(button("Command15")->isEnabled());
}

// Both sample years, written by another program: the year 2003 of a small
// shop and 2004 as the rollover leaves it (day lines of empty texts).
TEST_F(SettlementTabTest, TheSampleYearsShowTotalsThatAgreeWithTheirMonthRows) {
  fixtures::CopySamples(app_.path());
  for (const char* year : {"2003", "2004"}) {
    // Each year is selected in the settings file, and the settings are reloaded before the
    // display.
    fixtures::WriteSettingsFileRaw(app_.path(), year);
    state_.settings = LoadSettings(app_.appDir());
    clickShow();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_TRUE(button("Command15")->isEnabled()) << year;
    // Sales, purchases and expenses of the total row are the sums of the
    // month rows (read back from what the cells show).
    for (int c = 0; c < 3; ++c) {
      long long sum = 0;
      // Cells are read back as numbers by dropping the commas and the trailing blank.
      for (int i = 0; i < 12; ++i) sum += cell(59 + c, i).remove(QLatin1Char(',')).trimmed().toLongLong();
      EXPECT_EQ(text(QStringLiteral("Label%1").arg(68 + c)).remove(QLatin1Char(',')).trimmed().toLongLong(), sum)
          << year << " column " << c;
    }
    // The last net total must equal December's running net, the ninth column of the last row.
    EXPECT_EQ(text("Label76"), cell(67, 11)) << year;
  }
  EXPECT_EQ(text("Label68"), QStringLiteral("0 "));  // 2004 holds no amounts yet
  // Lists come in name and amount pairs, so the line count is even.
  EXPECT_EQ(lines("List5").size() % 2, 0);
}

// The sample year has more expense lines than the list can show: every list
// keeps its place and shows whole rows, the last one too.
TEST_F(SettlementTabTest, TheItemListsShowWholeRows) {
  fixtures::CopySamples(app_.path());
  state_.settings = LoadSettings(app_.appDir());
  clickShow();
  // Pending events are processed so that the lists are laid out before their rows are measured
  // against the designed rectangles.
  QCoreApplication::processEvents();
  const std::pair<const char*, double> lists[] = {{"List5", 3480}, {"List6", 6120}, {"List7", 8760}};
  for (const auto& [name, x] : lists) {
    SCOPED_TRACE(name);
    // Each list must show only whole rows inside its designed rectangle of 2295 × 2400 twips.
    ExpectWholeRowsWithin(find<QListWidget>(U(name)), TwipsRect(x, 5160, 2295, 2400));
  }
}

// --- inventory entries -----------------------------------------------------------------

TEST_F(SettlementTabTest, InventoryEntriesFormTheProfitFromBothBoxes) {
  WriteSmallYear(dataDir());
  clickShow();

  enter("Text6", QStringLiteral("1500"));
  // Enter rewrites the box with separators, and the profit takes the opening inventory off the net
  // profit.
  EXPECT_EQ(box("Text6")->text(), QStringLiteral("1,500"));
  EXPECT_EQ(text("Label79"), QStringLiteral("1,673"));  // 3173 - 1500
  EXPECT_EQ(text("Label100"), U("期末棚卸額を入力してください"));
  EXPECT_EQ(focused(), box("Text7"));  // the queued Tab

  enter("Text7", QStringLiteral("2000"));
  EXPECT_EQ(box("Text7")->text(), QStringLiteral("2,000"));
  EXPECT_EQ(text("Label79"), QStringLiteral("3,673"));  // 3173 - 1500 + 2000
  // With both boxes confirmed, the display button turns to 再表示 and the prompt points to it.
  EXPECT_EQ(button("Command12")->text(), U("再表示"));
  EXPECT_EQ(text("Label100"), U("やり直しは再表示をクリック"));
  // The focus is set to Text6 and the queued Tab then moves it on.
  EXPECT_EQ(focused(), box("Text7"));

  // Confirming again counts nothing twice, and the boxes' own formatted
  // texts read back as the numbers they show.
  pressEnter("Text7");
  pressEnter("Text6");
  pressEnter("Text7");
  EXPECT_EQ(text("Label79"), QStringLiteral("3,673"));
  EXPECT_EQ(box("Text6")->text(), QStringLiteral("1,500"));

  // A changed opening inventory replaces the old one.
  enter("Text6", QStringLiteral("500"));
  // 3,173 - 500 + 2,000 = 4,673, so the new opening figure replaces 1,500 rather than adding to
  // it.
  EXPECT_EQ(text("Label79"), QStringLiteral("4,673"));

  // A new display empties both boxes and shows the net profit again.
  clickShow();
  EXPECT_TRUE(box("Text6")->text().isEmpty());
  EXPECT_TRUE(box("Text7")->text().isEmpty());
  EXPECT_EQ(text("Label79"), U("3,173 "));
  EXPECT_EQ(button("Command12")->text(), U("再表示"));
}

// One typed opening inventory, with the box text and profit expected after Enter.
struct BoxCase {
  const char* name;
  const char* typed;
  const char* shown;    // Text6 after Enter
  const char* profit;   // Label79 after Enter (net profit 3,173)
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class OpeningInventoryTest : public SettlementTabTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(OpeningInventoryTest, EnterFormatsTheBoxAndShowsTheProfit) {
  const BoxCase& c = GetParam();
  WriteSmallYear(dataDir());
  clickShow();
  enter("Text6", U(c.typed));
  EXPECT_EQ(box("Text6")->text(), U(c.shown));
  EXPECT_EQ(text("Label79"), U(c.profit));
  // None of these entries raises a message.
  EXPECT_TRUE(messages().isEmpty());
}

// Decimals round to whole units (1000.4 counts as 1,000, profit 2,173), a negative raises the
// profit (3,173 + 27 = 3,200), a non-number or empty box counts as zero, and 200円 keeps its text
// yet counts as 200, giving 2,973.
INSTANTIATE_TEST_SUITE_P(
    Typed, OpeningInventoryTest,
    ::testing::Values(BoxCase{"Plain", "1500", "1,500", "1,673"},
                      BoxCase{"WithSeparators", "1,500", "1,500", "1,673"},
                      BoxCase{"Decimals", "1000.4", "1,000", "2,173"},
                      BoxCase{"Negative", "-27", "-27", "3,200"},
                      BoxCase{"NotANumberCountsAsZero", "abc", "abc", "3,173"},
                      BoxCase{"Empty", "", "", "3,173"},
                      BoxCase{"TextAfterTheFigureIsKept", "200円", "200円", "2,973"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlementTabTest, AnInventoryTooLargeIsRefusedWithAMessage) {
  WriteSmallYear(dataDir());
  clickShow();
  enter("Text6", QStringLiteral("99999999999999999999"));
  // Twenty nines are refused: the box keeps the raw text, and the profit, prompt and focus stay as
  // they were before the Enter.
  EXPECT_EQ(messages(), QStringList{U(InventoryOutOfRange())});
  EXPECT_EQ(box("Text6")->text(), QStringLiteral("99999999999999999999"));
  EXPECT_EQ(text("Label79"), U("3,173 "));
  EXPECT_EQ(text("Label100"), U("期首棚卸額を入力してください"));
  EXPECT_EQ(focused(), box("Text6"));
}

// --- reset on a change of tab ------------------------------------------------------------

TEST_F(SettlementTabTest, AChangeOfTabEmptiesTheDisplayAndKeepsPromptAndCaption) {
  WriteSmallYear(dataDir());
  clickShow();
  enter("Text6", QStringLiteral("1500"));
  enter("Text7", QStringLiteral("2000"));
  // changeTab runs every reset step in kResetOrder, as a change of tab would.
  changeTab();
  for (int n = 59; n <= 67; ++n)
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(cell(n, i).isEmpty()) << n << "(" << i << ")";
  for (int n = 68; n <= 76; ++n) EXPECT_TRUE(text(QStringLiteral("Label%1").arg(n)).isEmpty()) << n;
  EXPECT_TRUE(text("Label79").isEmpty());
  EXPECT_TRUE(text("Label80").isEmpty());
  // Both inventory boxes are emptied as well.
  EXPECT_TRUE(box("Text6")->text().isEmpty());
  EXPECT_TRUE(box("Text7")->text().isEmpty());
  for (const char* list : {"List5", "List6", "List7"}) EXPECT_TRUE(lines(list).isEmpty()) << list;
  // Printing needs a new display after a reset.
  EXPECT_FALSE(button("Command15")->isEnabled());
  // The prompt and the 再表示 caption left by the entries survive the reset, and the fixed month
  // captions stay.
  EXPECT_EQ(text("Label100"), U("やり直しは再表示をクリック"));
  EXPECT_EQ(button("Command12")->text(), U("再表示"));
  EXPECT_EQ(text("Label78(0)"), QStringLiteral("1"));
}

}  // namespace
}  // namespace tarvelo::testing
