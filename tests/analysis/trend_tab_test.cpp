// The yearly trend tab driven offscreen: choosing a kind, an item's graph and
// the kind total with their key figures, the bars on the picture and in the
// window print, the reset on a change of tab, and failures.
#include <QSignalSpy>
#include <fstream>
#include <map>

#include "analysis/trend_figures.h"
#include "analysis/trend_picture_panel.h"
#include "analysis/trend_tab.h"
#include "core/messages.h"
#include "analysis_tab_harness.h"
#include "platform/window_image.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// Navy is the colour of ordinary bars; red is counted only where a negative amount is taller than
// the highest.
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);

// The tab comes from AnalysisTabTest, and these helpers reach its controls by name. Kind data goes
// into dataDir_, the five key figures are read in one list, and pixel colours are counted in one
// column of a picture image.
class TrendTabTest : public AnalysisTabTest<TrendTab> {
 protected:
  // Each Row gives an item name, an attribute text and its (day, amount) pairs. The tests show
  // these rows appear in all twelve months, since one amount on the 5th counts twelve working
  // days.
  void writeKind(const std::string& kind, const std::vector<Row>& rows) { fixtures::WriteKind(dataDir_, kind, rows); }
  // Index 0, 1 and 2 are chosen with the kinds "uri", "shi" and "kei" throughout these tests.
  void clickKind(int index) { click(indexed("Option4", index)); }
  QStringList listed() const { return lines("List2"); }
  void clickItem(int position) { clickLine("List2", position); }
  TrendPicture& picture() const { return *find<TrendPicture>(U("Picture1")); }
  // Working days, total, highest, lowest, average.
  QStringList keyFigures() const {
    QStringList out;
    // The labels are read in this fixed order so a test compares all five figures at once; every
    // figure ends in a space, as the expected values show.
    for (const char* name : {"Label44", "Label43", "Label40", "Label41", "Label42"}) out << text(U(name));
    return out;
  }

  // The colours of one pixel column of an image of the picture, from the top
  // edge to the baseline, counted.
  static std::map<QRgb, int> column(const QImage& image, int slot) {
    std::map<QRgb, int> counts;
    // Each slot is 30 twips wide and the column is taken 10 twips into it: slot 62 gives 30 × 62 +
    // 10 = 1870 twips.
    const int x = TwipsToPixels(30.0 * slot + 10);
    // Setting the alpha byte makes a pixel count under the same key as QColor::rgb(), which always
    // has full alpha, whatever alpha it was drawn with.
    for (int y = 0; y < TwipsToPixels(kTrendBaseline); ++y) ++counts[image.pixel(x, y) | 0xFF000000];
    return counts;
  }
  // The picture as the window shows it (bars, baseline and captions).
  QImage shown() const { return picture().grab().toImage(); }
  static int pixels(const std::map<QRgb, int>& counts, const QColor& c) {
    const auto it = counts.find(c.rgb());
    return it == counts.end() ? 0 : it->second;
  }
};

// Before any kind is chosen, the five figures are empty, the kind-total button is disabled, the
// print button is enabled, and the panel and its captions sit at fixed positions in twips.
TEST_F(TrendTabTest, OpensInItsDesignedState) {
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Option4(0)", "売　　上"}, {"Option4(1)", "仕　　入"}, {"Option4(2)", "経　　費"}, {"Command9", "印　　刷"},
      {"Label46", "実働日"},      {"Label45", "総合計"},      {"Label37", "最高値"},     {"Label38", "最低値"},
      {"Label39", "平均値"},      {"Label47(0)", "１月"},     {"Label47(11)", "１２月"}, {"Label36", ""}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(U(name)), U(caption)) << name;
  EXPECT_EQ(keyFigures(), QStringList(5, QString()));
  EXPECT_FALSE(enabled(U("Command11")));
  EXPECT_TRUE(enabled(U("Command9")));
  EXPECT_EQ(picture().geometry(), TwipsRect(120, 555, 11295, 5550));
  EXPECT_EQ(find(U("Line16"))->parentWidget(), &picture());
  EXPECT_EQ(find(U("Line16"))->y(), TwipsToPixels(5160));
  EXPECT_EQ(find(U("Label47(11)"))->geometry(), TwipsRect(10560, 5280, 465, 210));
  EXPECT_EQ(find(U("Command11"))->geometry(), TwipsRect(2760, 7440, 1053, 338));
}

// Items are listed in the order they were written. The kind's option button is checked and the
// kind-total button is enabled and captioned after the kind.
TEST_F(TrendTabTest, KindListsItsItemsAndNamesItsTotalButton) {
  writeKind("shi", {{"問屋", "無掛月末", {}}, {"市場", "外現**", {}}});
  clickKind(1);
  EXPECT_EQ(listed(), QStringList({U("問屋"), U("市場")}));
  EXPECT_TRUE(checked(U("Option4(1)")));
  EXPECT_TRUE(enabled(U("Command11")));
  EXPECT_EQ(text(U("Command11")), U("仕入合計"));
  EXPECT_EQ(text(U("Label36")), U("表示する項目を選んでください"));
}

TEST_F(TrendTabTest, ItemGraphShowsItsKeyFiguresAndBarsWithTax) {
  // The two items differ only in their attribute: the first item's 1,000 is shown as 1,050, while
  // the second item's 2,000 stays as it is.
  writeKind("uri", {{"山田商店", "外現**", {{5, "1000"}}}, {"①番館～カフェ", "内現**", {{2, "2000"}}}});
  clickKind(0);
  clickItem(0);
  // Twelve months with 1,050 on the 5th; the total is tax-adjusted month by month.
  EXPECT_EQ(keyFigures(), QStringList({U("12 "), U("12,600 "), U("1,050 "), U("1,050 "), U("1,050 ")}));
  const QImage image = shown();
  for (int m = 1; m <= 12; ++m) {
    const auto bar = column(image, TrendSlot(m, 5));
    // Every bar has the highest value, so it runs from 160 twips below the top edge down to the
    // baseline.
    EXPECT_EQ(pixels(bar, kNavy), TwipsToPixels(kTrendBaseline) - TwipsToPixels(160)) << m;
  }
  // The day-6 slot stays empty: bars appear only on days with an amount.
  EXPECT_EQ(pixels(column(image, TrendSlot(1, 6)), kNavy), 0);

  clickItem(1);  // the next item replaces the graph
  // 12 × 2,000 = 24,000 with no tax, and the bar moves from the day-5 slot to the day-2 slot.
  EXPECT_EQ(keyFigures(), QStringList({U("12 "), U("24,000 "), U("2,000 "), U("2,000 "), U("2,000 ")}));
  EXPECT_EQ(pixels(column(shown(), TrendSlot(1, 5)), kNavy), 0);
  EXPECT_GT(pixels(column(shown(), TrendSlot(1, 2)), kNavy), 0);
}

TEST_F(TrendTabTest, ItemOnlyOnTheThirtyFirstOfFebruary) {
  writeKind("kei", {{"電気代", "無現**", {}}});
  // The February file, written after writeKind, holds the only amount in the year, on a day
  // February does not have.
  fixtures::WriteMonthFile(dataDir_, "M-2kei.DAT", {{"電気代", "無現**", {{31, "10000"}}}});
  clickKind(2);
  clickItem(0);
  EXPECT_EQ(keyFigures(), QStringList({U("1 "), U("10,000 "), U("10,000 "), U("10,000 "), U("10,000 ")}));
  // The amount is still drawn, in slot 62.
  EXPECT_GT(pixels(column(shown(), 62), kNavy), 0);  // x = 1870 twips
}

TEST_F(TrendTabTest, AverageDividesByWorkingDays) {
  writeKind("kei", {{"電気代", "無現**", {}}});
  // Two amounts in January and one in March give three working days, not two months.
  fixtures::WriteMonthFile(dataDir_, "M-1kei.DAT", {{"電気代", "無現**", {{1, "2000"}, {2, "3000"}}}});
  fixtures::WriteMonthFile(dataDir_, "M-3kei.DAT", {{"電気代", "無現**", {{1, "5000"}}}});
  clickKind(2);
  clickItem(0);
  // 10,000 / 3 = 3,333 shown, with a highest of 5,000 and a lowest of 2,000.
  EXPECT_EQ(keyFigures(), QStringList({U("3 "), U("10,000 "), U("5,000 "), U("2,000 "), U("3,333 ")}));
}

TEST_F(TrendTabTest, NegativeTallerThanTheHighestIsRedAndClippedAtTheTop) {
  writeKind("uri", {{"山田商店", "無現**", {}}});
  fixtures::WriteMonthFile(dataDir_, "M-4uri.DAT", {{"山田商店", "無現**", {{1, "1000"}, {2, "-3000"}}}});
  clickKind(0);
  clickItem(0);
  // The negative day counts as a working day: (1,000 − 3,000) / 2 = −1,000.
  EXPECT_EQ(keyFigures(), QStringList({U("2 "), U("-2,000 "), U("1,000 "), U("-3,000 "), U("-1,000 ")}));
  // Drawn from the top edge of the picture down to the baseline.
  EXPECT_EQ(pixels(column(picture().drawing(), TrendSlot(4, 2)), kRed), TwipsToPixels(kTrendBaseline));
}

TEST_F(TrendTabTest, ItemWithoutAmountsShowsZerosAndNoBars) {
  writeKind("uri", {{"山田商店", "無現**", {}}});
  clickKind(0);
  clickItem(0);
  EXPECT_EQ(keyFigures(), QStringList({U("0 "), U("0 "), U("0 "), U("0 "), U("0 ")}));
  const QImage& drawn = picture().drawing();
  int marked = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) marked += qAlpha(drawn.pixel(x, y)) != 0;
  EXPECT_EQ(marked, 0);
}

TEST_F(TrendTabTest, KindTotalDrawsRecordedAmountsWithTheTaxAdjustedTotal) {
  writeKind("uri", {{"山田商店", "外現**", {{5, "1000"}}}, {"①番館～カフェ", "内現**", {{5, "1000"}}}});
  clickKind(0);
  click(U("Command11"));
  // Each month 2,000 as recorded on the 5th; the total carries the tax: 12 x (1,050 + 1,000).
  EXPECT_EQ(keyFigures(), QStringList({U("12 "), U("24,600 "), U("2,000 "), U("2,000 "), U("2,050 ")}));
  EXPECT_GT(pixels(column(shown(), TrendSlot(12, 5)), kNavy), 0);
}

TEST_F(TrendTabTest, BarsStayThroughRepaintsAndAppearInTheWindowPrint) {
  writeKind("uri", {{"山田商店", "無現**", {{5, "1000"}}}});
  clickKind(0);
  clickItem(0);
  // Repainting, hiding and showing the tab must not lose the bars that were drawn on the item
  // click.
  tab_->repaint();
  tab_->hide();
  tab_->show();
  // The window image is only taken once the window has been exposed again after show().
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
  const QImage window = WindowImage(tab_.get());
  // WindowImage covers the whole tab, so the picture's origin is mapped into tab coordinates
  // first.
  const QPoint origin = picture().mapTo(tab_.get(), QPoint(0, 0));
  const int x = origin.x() + TwipsToPixels(30.0 * TrendSlot(6, 5) + 10);
  // 2,000 twips down lies inside the June day-5 bar, which starts 160 twips below the top edge for
  // the highest amount.
  const int y = origin.y() + TwipsToPixels(2000);
  EXPECT_EQ(QColor(window.pixel(x, y)), kNavy);
}

TEST_F(TrendTabTest, ResetClearsThePictureTheListAndTheFigures) {
  writeKind("uri", {{"山田商店", "無現**", {{5, "1000"}}}});
  clickKind(0);
  clickItem(0);
  // After the reset the list and figures are empty, no kind is checked, the total button is
  // disabled and no bars remain; only the hint label keeps its text.
  runWholeReset();
  EXPECT_EQ(listed(), QStringList());
  EXPECT_EQ(keyFigures(), QStringList(5, QString()));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(checked(indexed("Option4", i))) << i;
  EXPECT_FALSE(enabled(U("Command11")));
  EXPECT_EQ(pixels(column(shown(), TrendSlot(1, 5)), kNavy), 0);
  EXPECT_EQ(text(U("Label36")), U("表示する項目を選んでください"));  // the hint stays
}

TEST_F(TrendTabTest, KindWithoutFilesListsNothingOfAnotherFile) {
  // The shared month table still holds what another tab loaded.
  state_.month.RowCount = 2;
  state_.month.ItemName[1] = "別の項目";
  clickKind(2);
  EXPECT_EQ(listed(), QStringList());
  // Missing files set FileMissing and show no message; the kind total then gives zeros rather than
  // empty figures.
  EXPECT_EQ(state_.settings.FileMissing, 1);
  click(U("Command11"));
  EXPECT_EQ(keyFigures(), QStringList({U("0 "), U("0 "), U("0 "), U("0 "), U("0 ")}));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TrendTabTest, DamagedFileIsNamedAndNothingIsListed) {
  writeKind("shi", {{"問屋", "無掛月末", {}}});
  // The file is written in binary mode and truncated, so the bytes stay exactly as given: a first
  // line, then a second line that ends early.
  std::ofstream(std::filesystem::path(dataDir_) / "M-6shi.DAT", std::ios::binary | std::ios::trunc) << "\"cut\"\r\n1,";
  clickKind(1);
  const std::string damage = DamagedFileMessage(DataFileName(6, "shi", "M-6shi.DAT"), 2, Damage::EndsEarly);
  // The message names the tab's title and the damaged file; nothing from the year is listed.
  EXPECT_EQ(messages(), QStringList{U(CannotShow("仕入の年間推移", damage))});
  EXPECT_EQ(listed(), QStringList());
  click(U("Command11"));
  // Clicking the kind total reads the files again and reports the damage a second time, leaving
  // the figures empty.
  EXPECT_EQ(messages().size(), 2);
  EXPECT_EQ(keyFigures(), QStringList(5, QString()));
}

TEST_F(TrendTabTest, FileDamagedAfterTheKindWasChosenEmptiesTheList) {
  writeKind("shi", {{"問屋", "無掛月末", {{1, "500"}}}});
  clickKind(1);
  ASSERT_EQ(listed(), QStringList({U("問屋")}));
  // The September file is damaged only after the list was filled, so the damage is found when the
  // kind total reads the files again.
  std::ofstream(std::filesystem::path(dataDir_) / "M-9shi.DAT", std::ios::binary | std::ios::trunc) << "\"cut\"\r\n1,";
  click(U("Command11"));
  const std::string damage = DamagedFileMessage(DataFileName(9, "shi", "M-9shi.DAT"), 2, Damage::EndsEarly);
  EXPECT_EQ(messages(), QStringList{U(CannotShow("仕入の年間推移", damage))});
  EXPECT_EQ(listed(), QStringList());  // no item can be drawn from a year half read
  EXPECT_EQ(keyFigures(), QStringList(5, QString()));
}

TEST_F(TrendTabTest, PrintAsksForAPrintOfTheWindow) {
  // The tab does not print by itself; it emits printWindowRequested once for each click on the
  // print button.
  QSignalSpy spy(tab_.get(), &TabPage::printWindowRequested);
  click(U("Command9"));
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace tarvelo::testing
