// The daily profit-and-loss tab driven offscreen: its designed grid, a month
// click with its cell texts and colours, the reset on a change of tab, a
// damaged file, and "印刷".
#include <QButtonGroup>
#include <QSignalSpy>
#include <fstream>

#include "analysis/daily_profit_tab.h"
#include "core/messages.h"
#include "analysis_tab_harness.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// Negative figures are drawn in this red and all others in black; both are compared with each
// label's WindowText palette colour.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(Qt::black);

class DailyProfitTabTest : public AnalysisTabTest<DailyProfitTab> {
 protected:
  // Writes into the same data folder that the tab reads from.
  void writeMonth(const std::string& name, const std::vector<Row>& rows) {
    fixtures::WriteMonthFile(dataDir_, name, rows);
  }
  // Months 1 to 12 are the Option3 buttons 0 to 11.
  void clickMonth(int month) { click(indexed("Option3", month - 1)); }

  // Cells of day d (1..31) by column, left to right.
  QLabel& sales(int d) { return label(indexed("Label12", d - 1)); }
  QLabel& purchases(int d) { return label(indexed("Label13", d - 1)); }
  QLabel& expenses(int d) { return label(indexed("Label14", d - 1)); }
  // Label14 holds seven blocks of 31 cells: expenses at 0–30, gross at 31–61, net at 62–92, gross
  // margin at 93–123, net margin at 124–154, the gross running sum at 248–278 and the net running
  // sum at 279–309. For example, day 31's net running sum is index 309.
  QLabel& gross(int d) { return label(indexed("Label14", d + 30)); }
  QLabel& grossMargin(int d) { return label(indexed("Label14", d + 92)); }
  QLabel& net(int d) { return label(indexed("Label14", d + 61)); }
  QLabel& netMargin(int d) { return label(indexed("Label14", d + 123)); }
  QLabel& grossCum(int d) { return label(indexed("Label14", d + 247)); }
  QLabel& netCum(int d) { return label(indexed("Label14", d + 278)); }
  // The nine cells in on-screen column order, which is not the order of their Label14 indices.
  std::vector<QLabel*> row(int d) {
    return {&sales(d), &purchases(d), &expenses(d), &gross(d),  &grossMargin(d),
            &net(d),   &netMargin(d), &grossCum(d), &netCum(d)};
  }
  QStringList rowTexts(int d) {
    QStringList out;
    for (QLabel* cell : row(d)) out << cell->text();
    return out;
  }
  // Label15 to Label23, one under each column. The last two, under the running sums, stay empty
  // after a month click.
  QStringList totals() {
    QStringList out;
    for (int i = 15; i <= 23; ++i) out << text(QStringLiteral("Label%1").arg(i));
    return out;
  }
  static QColor colour(const QLabel& l) { return l.palette().color(QPalette::WindowText); }
};

// Checks the captions, the day numbers 1 to 31 in Label11, the empty grid and totals, that no
// month is chosen, and that "印刷" is enabled.
TEST_F(DailyProfitTabTest, OpensWithItsDesignedEmptyGrid) {
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Label34", "日"},       {"Label25", "売上"},     {"Label26", "仕入"},   {"Label27", "経費"},
      {"Label28", "粗利益"},   {"Label29", "粗利率"},   {"Label30", "純利益"}, {"Label31", "純利率"},
      {"Label32", "粗利累計"}, {"Label33", "純利累計"}, {"Label24", "計"},     {"Command16", "印刷"},
      {"Option3(0)", "１月"},  {"Option3(9)", "１０月"}, {"Option3(11)", "１２月"}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(U(name)), U(caption)) << name;
  for (int d = 1; d <= 31; ++d) {
    EXPECT_EQ(text(indexed("Label11", d - 1)), QString::number(d));
    EXPECT_EQ(rowTexts(d), QStringList(9, QString())) << d;
  }
  EXPECT_EQ(totals(), QStringList(9, QString()));
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(checked(indexed("Option3", i))) << i;
  EXPECT_TRUE(enabled(U("Command16")));
}

// Indices 155 to 247 and anything above 309 must not exist as labels.
TEST_F(DailyProfitTabTest, Label14HasItsSevenBlocksOnly) {
  for (int i = 0; i <= 320; ++i) {
    const bool exists = i <= 154 || (i >= 248 && i <= 309);
    EXPECT_EQ(has<QLabel>(indexed("Label14", i)), exists) << i;
  }
}

// Positions and sizes are given in twips and compared exactly with the widget geometry that
// TwipsRect converts them to.
TEST_F(DailyProfitTabTest, CellsStandAtTheirDesignedPlaces) {
  // Day 1 and day 31 of a few columns, the totals and the buttons (twips).
  struct Place {
    QString name;
    double x, y, w, h;
  };
  const std::vector<Place> places = {
      {indexed("Label11", 0), 300, 710, 340, 270},     {indexed("Label12", 0), 630, 710, 1230, 270},
      {indexed("Label14", 31), 4320, 710, 1230, 270},   {indexed("Label14", 123), 5550, 7010, 900, 270},
      {indexed("Label14", 309), 9885, 7010, 1305, 270}, {U("Label15"), 630, 7250, 1230, 270},
      {U("Label23"), 9885, 7250, 1305, 270},            {U("Label34"), 300, 440, 340, 270},
      {U("Label28"), 4320, 435, 1230, 270},             {indexed("Option3", 11), 9360, 7550, 555, 315},
      {U("Command16"), 10200, 7550, 975, 315}};
  for (const Place& p : places) EXPECT_EQ(find(p.name)->geometry(), TwipsRect(p.x, p.y, p.w, p.h)) << p.name.toStdString();
}

// Day 3: sales are 1,000 × 1.05 = 1,050, gross is 1,050 − 400 = 650, the margin is 650 / 1,050 =
// 61.9 %, net is 550 and its margin is 52.4 %. Day 9 adds two tax-exclusive amounts of 10 to make
// 21, so the gross running sum reaches 671. Day 12 loses 1,000, bringing the running sums to −329
// and −429. The month's margins are −329 / 1,071 = −30.7 % and −429 / 1,071 = −40.1 %.
TEST_F(DailyProfitTabTest, MonthShowsDaysWithTaxTotalsAndMargins) {
  writeMonth("M-5uri.DAT", {{"山田商店", "外現**", {{3, "1000"}, {9, "10"}}},
                            {"①番館～カフェ", "外現**", {{9, "10"}}}});
  writeMonth("M-5shi.DAT", {{"問屋", "無掛月末", {{3, "400"}, {12, "1000"}}}});
  writeMonth("M-5kei.DAT", {{"電気代", "内現**", {{3, "100"}}}});
  clickMonth(5);

  EXPECT_TRUE(checked(indexed("Option3", 4)));
  EXPECT_EQ(rowTexts(3), QStringList({U("1,050 "), U("400 "), U("100 "), U("650 "), U("61.9% "), U("550 "),
                                      U("52.4% "), U("650 "), U("550 ")}));
  EXPECT_EQ(rowTexts(9), QStringList({U("21 "), U("0 "), U("0 "), U("21 "), U("100.% "), U("21 "), U("100.% "),
                                      U("671 "), U("571 ")}));
  // A day with a purchase and no sales: red losses, no margins.
  EXPECT_EQ(rowTexts(12), QStringList({U("0 "), U("1,000 "), U("0 "), U("-1,000 "), U(""), U("-1,000 "), U(""),
                                       U("-329 "), U("-429 ")}));
  for (QLabel* cell : {&gross(12), &net(12), &grossCum(12), &netCum(12)}) EXPECT_EQ(colour(*cell), kRed);
  for (QLabel* cell : {&sales(12), &purchases(12), &grossMargin(12), &netMargin(12)}) EXPECT_EQ(colour(*cell), kBlack);
  for (QLabel* cell : row(3)) EXPECT_EQ(colour(*cell), kBlack);

  EXPECT_EQ(totals(), QStringList({U("1,071 "), U("1,400 "), U("100 "), U("-329 "), U("-30.7% "), U("-429 "),
                                   U("-40.1% "), U(""), U("")}));
  // The chosen month and the last file kind read land in the shared state that the other tabs see.
  EXPECT_EQ(state_.SelMonth, "-5");
  EXPECT_EQ(state_.month.FileKind, "kei");
}

// With no sales file, day 1's sales cell stays blank, while the totals show "0 " sales and ".% "
// margins.
TEST_F(DailyProfitTabTest, MonthWithoutSalesShowsTheZeroRateAsItsMargins) {
  writeMonth("M-2shi.DAT", {{"問屋", "無掛月末", {{1, "1000"}}}});
  clickMonth(2);
  EXPECT_EQ(totals(), QStringList({U("0 "), U("1,000 "), U("0 "), U("-1,000 "), U(".% "), U("-1,000 "), U(".% "),
                                   U(""), U("")}));
  EXPECT_EQ(rowTexts(1), QStringList({U(""), U("1,000 "), U(""), U("-1,000 "), U(""), U("-1,000 "), U(""),
                                      U("-1,000 "), U("-1,000 ")}));
}

// No files at all still give zero profits and zero running sums on every day, and no message is
// shown.
TEST_F(DailyProfitTabTest, MonthWithoutFilesShowsZeroProfitsOnEveryDay) {
  clickMonth(7);
  for (int d = 1; d <= 31; ++d)
    EXPECT_EQ(rowTexts(d), QStringList({U(""), U(""), U(""), U("0 "), U(""), U("0 "), U(""), U("0 "), U("0 ")})) << d;
  EXPECT_EQ(totals(), QStringList({U("0 "), U("0 "), U("0 "), U("0 "), U(".% "), U("0 "), U(".% "), U(""), U("")}));
  EXPECT_TRUE(messages().isEmpty());
}

// Clicking month 1 twice leaves the purchase total at 500, not 1,000, so each click starts from
// zero. Month 2 then turns day 1, which was red, back to black.
TEST_F(DailyProfitTabTest, EveryClickStartsFromZeroAndRecoloursItsCells) {
  writeMonth("M-1shi.DAT", {{"問屋", "無掛月末", {{1, "500"}}}});
  writeMonth("M-2uri.DAT", {{"山田商店", "無現**", {{1, "800"}}}});
  clickMonth(1);
  const QStringList first = rowTexts(1);
  EXPECT_EQ(colour(gross(1)), kRed);
  clickMonth(1);
  EXPECT_EQ(rowTexts(1), first);
  EXPECT_EQ(text(U("Label16")), U("500 "));

  clickMonth(2);
  EXPECT_EQ(rowTexts(1), QStringList({U("800 "), U(""), U(""), U("800 "), U("100.% "), U("800 "), U("100.% "),
                                      U("800 "), U("800 ")}));
  for (QLabel* cell : row(1)) EXPECT_EQ(colour(*cell), kBlack);
}

// The reset empties every figure and unchecks every month, but leaves the day numbers and the "計"
// caption in place.
TEST_F(DailyProfitTabTest, ResetEmptiesTheTableAndUnselectsTheMonth) {
  writeMonth("M-4uri.DAT", {{"山田商店", "無現**", {{1, "800"}}}});
  clickMonth(4);
  ASSERT_EQ(text(U("Label15")), U("800 "));
  runWholeReset();
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(rowTexts(d), QStringList(9, QString())) << d;
  EXPECT_EQ(totals(), QStringList(9, QString()));
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(checked(indexed("Option3", i))) << i;
  EXPECT_EQ(text(indexed("Label11", 30)), U("31"));
  EXPECT_EQ(text(U("Label24")), U("計"));
}

// The expenses file holds a row with too few values. Month 3 is shown first, so the empty grid
// afterwards proves that the failed month 4 click cleared it, and exactly one message names the
// damage.
TEST_F(DailyProfitTabTest, DamagedFileIsNamedAndLeavesTheTableEmpty) {
  writeMonth("M-3uri.DAT", {{"山田商店", "無現**", {{1, "800"}}}});
  writeMonth("M-4uri.DAT", {{"山田商店", "無現**", {{1, "800"}}}});
  std::ofstream(std::filesystem::path(dataDir_) / "M-4kei.DAT", std::ios::binary) << "\"broken\",\"無現**\"\r\n1,1\r\n";
  clickMonth(3);
  clickMonth(4);
  const std::string damage = DamagedFileMessage(DataFileName(4, "kei", "M-4kei.DAT"), 3, Damage::EndsEarly);
  EXPECT_EQ(messages(), QStringList{U(CannotShow("4月の日計損益", damage))});
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(rowTexts(d), QStringList(9, QString())) << d;
  EXPECT_EQ(totals(), QStringList(9, QString()));
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(checked(indexed("Option3", i))) << i;

  clickMonth(3);  // the program stays usable
  EXPECT_EQ(text(U("Label15")), U("800 "));
}

// "印刷" prints nothing itself; it only emits the request signal, once per click.
TEST_F(DailyProfitTabTest, PrintAsksForAPrintOfTheWindow) {
  QSignalSpy spy(tab_.get(), &TabPage::printWindowRequested);
  click(U("Command16"));
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace tarvelo::testing
