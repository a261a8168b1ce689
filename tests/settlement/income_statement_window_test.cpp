// The window "収支内訳書" driven from the settlement tab as a user would:
// opened by "収支内訳書" beside the main window, the form's lines as text with
// the tab's inventory, the headings and typed figures saved into
// "kamoku.dat", a damaged file told, the page printed and the journal for
// the accountant written where the user chooses.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/messages.h"
#include "core/tax_messages.h"
#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "ledger/settings.h"
#include "platform/recording_print_surface.h"
#include "settlement/year_window_harness.h"

namespace tarvelo::testing {
namespace {

namespace fs = std::filesystem;
using fixtures::Sjis;
using fixtures::YearRow;

// A shop's year at 10 %: a credit customer 1,100,000 in January, a café
// counter 220,000 in March, a supplier 330,000 in February; electricity
// 11,000 in April, the union's fee 5,000 (tax-free) in May and sundries of
// 999 and 999 before tax in June (2,197 with tax).
void WriteShopYear(const fs::path& dataDir) {
  // 青葉商事's second set of months is not counted in 売上. The defaults give 1,100,000 + 220,000 =
  // 1,320,000.
  fixtures::WriteKindYear(dataDir, "uri",
                          {YearRow{"青葉商事", "内掛20日", {{1, {{10, "1100000"}}}}, {{2, {{20, "1100000"}}}}},
                           YearRow{"果樹園カフェ", "内現**", {{3, {{1, "220000"}}}}}});
  // One purchase of 330,000 including tax, so 仕入金額 is 330,000.
  fixtures::WriteKindYear(dataDir, "shi", {YearRow{"山田商店", "内掛月末", {{2, {{3, "330000"}}}}}});
  // 電気代 11,000 inclusive, 組合費 5,000 tax-free, and 雑品 1,998 plus 10 % (Int(2197.8) = 2197). All of
  // them sit under 雑費 until headings are chosen.
  fixtures::WriteKindYear(dataDir, "kei",
                          {YearRow{"電気代", "内現**", {{4, {{25, "11000"}}}}}, YearRow{"組合費", "無現**", {{5, {{1, "5000"}}}}},
                           YearRow{"雑品", "外現**", {{6, {{1, "999"}, {2, "999"}}}}}});
}

class IncomeStatementWindowTest : public YearWindowTest {
 protected:
  // ComShushi is the settlement tab's button that opens the window, as the test of a folder not
  // named by a year clicks it.
  IncomeStatementWindowTest() : YearWindowTest("ComShushi", "Shushi") {}

  // Writes the shop year into the given year folder and starts the program on it. A folder name
  // that is not a year is tested with "R8".
  void start(const std::string& yearFolder = "2026") { startProgram(yearFolder, WriteShopYear); }

  QString shown() const { return find<QPlainTextEdit>(QStringLiteral("ShushiLines"))->toPlainText(); }
  // The figure of the line of ShushiLines that reads `label`; empty when none.
  QString figureOf(const char* label) const {
    // Each line is split on spaces and must be exactly a label and a figure, so a label holding a
    // space could never match.
    for (const QString& line : shown().split(QLatin1Char('\n'))) {
      const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (words.size() == 2 && words[0] == U(label)) return words[1];
    }
    // An empty QString tells a missing line apart from a figure of "0".
    return {};
  }
  // A heading chosen for item `i` as the user chooses it.
  void pick(int i, const char* heading) const {
    auto* combo = find<QComboBox>(indexed(QStringLiteral("ShushiItems"), i));
    // findText returns -1 for a heading not offered, and the assertion catches it before
    // setCurrentIndex runs.
    const int index = combo->findText(U(heading));
    ASSERT_GE(index, 0) << heading;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted here to make the window react as to a pick.
    emit combo->activated(index);
  }
  QStringList choicesOf(int i) const {
    auto* combo = find<QComboBox>(indexed(QStringLiteral("ShushiItems"), i));
    QStringList choices;
    for (int k = 0; k < combo->count(); ++k) choices << combo->itemText(k);
    return choices;
  }
  // Raw bytes, so the Shift JIS text and its CRLF endings are compared exactly.
  std::string settingsBytes() const { return fixtures::ReadBytes(fs::path(dataDir_) / "kamoku.dat"); }
};

TEST_F(IncomeStatementWindowTest, OpensBesideTheMainWindowWithTheFormsLinesAsText) {
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  expectOwnWindow(window, "収支内訳書", "ShushiLines");
  EXPECT_EQ(text(QStringLiteral("ShushiTitle")), U("2026年分 収支内訳書（一般用）"));
  EXPECT_TRUE(messages().isEmpty());
  // Without "kamoku.dat" every item stands under its kind's default.
  EXPECT_EQ(figureOf("売上（収入）金額"), "1,320,000");
  EXPECT_EQ(figureOf("その他の収入"), "0");
  EXPECT_EQ(figureOf("仕入金額"), "330,000");
  EXPECT_EQ(figureOf("給料賃金"), "0");
  // All three expenses default to 雑費: 11,000 + 5,000 + 2,197 = 18,197.
  EXPECT_EQ(figureOf("雑費"), "18,197");
  // 1,320,000 - 330,000 - 18,197 = 971,803, since the inventory fields are empty.
  EXPECT_EQ(figureOf("所得金額"), "971,803");

  // One drop-down per item, sales first, each labelled with its item's name.
  const char* const names[] = {"青葉商事", "果樹園カフェ", "山田商店", "電気代", "組合費", "雑品"};
  // Rows follow sales, then purchases, then expenses, each in book order, and each drop-down's
  // accessible name is its item's name.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(text(indexed(QStringLiteral("ShushiItemsName"), i)), U(names[i]));
    EXPECT_EQ(find<QComboBox>(indexed(QStringLiteral("ShushiItems"), i))->accessibleName(), U(names[i]));
  }
  // There are six items, so no seventh row exists.
  EXPECT_FALSE(has(indexed(QStringLiteral("ShushiItems"), 6)));
  // A sales item may go under 売上 or その他の収入 only, and a purchase has 仕入金額 alone. An expense lists
  // the form's headings from 給料賃金 to 雑費 and starts on 雑費.
  EXPECT_EQ(choicesOf(0), (QStringList{U("売上（収入）金額"), U("その他の収入")}));
  EXPECT_EQ(choicesOf(2), QStringList{U("仕入金額")});
  EXPECT_EQ(choicesOf(3).value(0), U("給料賃金"));
  EXPECT_EQ(choicesOf(3).value(choicesOf(3).size() - 1), U("雑費"));
  EXPECT_EQ(find<QComboBox>(indexed(QStringLiteral("ShushiItems"), 3))->currentText(), U("雑費"));
  // No free rows are used yet.
  EXPECT_EQ(text(QStringLiteral("ShushiFreeRows")), U("自分で名前をつける経費の科目は、あと3つ追加できます（3つまで）"));
}

// The worked year: 1,100,000 + 50,000 + 220,000 = 1,370,000; 100,000 +
// 330,000 - 80,000 = 350,000; 1,020,000 - (11,000 + 5,000 + 2,197) =
// 1,001,803; less 300,000 = 701,803.
TEST_F(IncomeStatementWindowTest, HeadingsFiguresAndTheTabsInventoryMakeTheLines) {
  start();
  // The tab's inventory fields are filled before the window opens: Text6 is the opening stock and
  // Text7 the closing one, accepted with or without commas.
  find<QLineEdit>(QStringLiteral("Text6"))->setText(QStringLiteral("100,000"));
  find<QLineEdit>(QStringLiteral("Text7"))->setText(QStringLiteral("80000"));
  ASSERT_NE(openWindow(), nullptr);
  // 果樹園カフェ moves to その他の収入 and 電気代 to 水道光熱費.
  pick(1, "その他の収入");
  pick(3, "水道光熱費");
  type(QStringLiteral("ShushiNewHeading"), U("諸会費"));
  click("ShushiAddHeading");
  // Adding clears the entry and uses one of the three free rows.
  EXPECT_TRUE(text(QStringLiteral("ShushiNewHeading")).isEmpty());
  EXPECT_EQ(text(QStringLiteral("ShushiFreeRows")), U("自分で名前をつける経費の科目は、あと2つ追加できます（3つまで）"));
  EXPECT_TRUE(choicesOf(5).contains(U("諸会費")));
  EXPECT_FALSE(choicesOf(0).contains(U("諸会費"))) << "the free rows are expense rows";
  // 組合費 takes the new heading.
  pick(4, "諸会費");
  type(QStringLiteral("ShushiKaji"), QStringLiteral("50,000"));
  type(QStringLiteral("ShushiSenju"), QStringLiteral("300000"));
  // Neither the file nor the lines change until 登録: その他の収入 is still 0 though 果樹園カフェ was picked.
  EXPECT_TRUE(settingsBytes().empty()) << "nothing is written before 登録";
  EXPECT_EQ(figureOf("その他の収入"), "0");

  click("ShushiSave");
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
  // One row per item moved off its default, then the two figures without commas. 青葉商事, 山田商店 and 雑品
  // stayed on their defaults and have no row.
  EXPECT_EQ(settingsBytes(), Sjis("\"URI\",\"果樹園カフェ\",\"その他の収入\"\r\n"
                                  "\"KEI\",\"組合費\",\"諸会費\"\r\n"
                                  "\"KEI\",\"電気代\",\"水道光熱費\"\r\n"
                                  "\"家事消費\",\"50000\"\r\n"
                                  "\"専従者控除\",\"300000\"\r\n"));
  const std::pair<const char*, const char*> expected[] = {
      {"売上（収入）金額", "1,100,000"}, {"家事消費", "50,000"}, {"その他の収入", "220,000"},
      {"計", "1,370,000"},             {"期首商品棚卸高", "100,000"}, {"仕入金額", "330,000"},
      {"小計", "430,000"},             {"期末商品棚卸高", "80,000"}, {"差引原価", "350,000"},
      {"差引金額", "1,020,000"},       {"水道光熱費", "11,000"},      {"諸会費", "5,000"},
      {"雑費", "2,197"},               {"経費計", "18,197"},          {"専従者控除前の所得金額", "1,001,803"},
      {"専従者控除", "300,000"},       {"所得金額", "701,803"}};
  // After saving, the lines are recomputed with the worked figures above.
  for (const auto& [label, figure] : expected) EXPECT_EQ(figureOf(label), figure) << label;
  // The form's order: the user's heading in the free rows before 雑費.
  const QString lines = shown();
  EXPECT_LT(lines.indexOf(U("福利厚生費")), lines.indexOf(U("諸会費")));
  EXPECT_LT(lines.indexOf(U("諸会費")), lines.indexOf(U("雑費")));
  EXPECT_EQ(text(QStringLiteral("ShushiKaji")), QStringLiteral("50,000"));
}

TEST_F(IncomeStatementWindowTest, SettingsSurviveARestart) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  type(QStringLiteral("ShushiNewHeading"), U("諸会費"));
  click("ShushiAddHeading");
  pick(4, "諸会費");
  type(QStringLiteral("ShushiKaji"), QStringLiteral("1200"));
  click("ShushiSave");
  const QString before = shown();

  // The tab is destroyed and the program started again, so what shows next comes from the saved
  // settings.
  tab_.reset();
  start();
  ASSERT_NE(openWindow(), nullptr);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(find<QComboBox>(indexed(QStringLiteral("ShushiItems"), 4))->currentText(), U("諸会費"));
  // Typed as 1200, shown back as 1,200.
  EXPECT_EQ(text(QStringLiteral("ShushiKaji")), QStringLiteral("1,200"));
  // The kept heading still takes one free row.
  EXPECT_EQ(text(QStringLiteral("ShushiFreeRows")), U("自分で名前をつける経費の科目は、あと2つ追加できます（3つまで）"));
}

TEST_F(IncomeStatementWindowTest, AHeadingOfTheUsersOwnThatNoItemTookIsNotKept) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  type(QStringLiteral("ShushiNewHeading"), U("諸会費"));
  click("ShushiAddHeading");
  click("ShushiSave");
  // Saved with no item under it, 諸会費 is dropped: the file holds only the two figures at 0, and the
  // free row is given back.
  EXPECT_EQ(settingsBytes(), Sjis("\"家事消費\",\"0\"\r\n\"専従者控除\",\"0\"\r\n"));
  EXPECT_FALSE(choicesOf(3).contains(U("諸会費")));
  EXPECT_EQ(text(QStringLiteral("ShushiFreeRows")), U("自分で名前をつける経費の科目は、あと3つ追加できます（3つまで）"));
}

TEST_F(IncomeStatementWindowTest, SavingKeepsNoRecordOfAnItemNoLongerInTheBooks) {
  dataDir_ = app_.yearDir("2026");
  // A settings file naming 旧会費, an item the books do not have.
  std::ofstream(fs::path(dataDir_) / "kamoku.dat", std::ios::binary)
      << Sjis("\"KEI\",\"旧会費\",\"諸会費\"\r\n\"KEI\",\"電気代\",\"水道光熱費\"\r\n");
  start();
  ASSERT_NE(openWindow(), nullptr);
  EXPECT_TRUE(messages().isEmpty());
  // Opening says nothing of it, and its heading 諸会費 takes no free row.
  EXPECT_EQ(text(QStringLiteral("ShushiFreeRows")), U("自分で名前をつける経費の科目は、あと3つ追加できます（3つまで）"));
  click("ShushiSave");
  // Saving rewrites the file without the 旧会費 row.
  EXPECT_EQ(settingsBytes(),
            Sjis("\"KEI\",\"電気代\",\"水道光熱費\"\r\n\"家事消費\",\"0\"\r\n\"専従者控除\",\"0\"\r\n"));
}

TEST_F(IncomeStatementWindowTest, WhatCannotBeTakenIsToldAndNothingWritten) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  // A heading the form already has.
  type(QStringLiteral("ShushiNewHeading"), U("雑費"));
  // 雑費 is already a fixed heading, so adding it is refused with a message and no second 雑費 is
  // offered.
  click("ShushiAddHeading");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].toStdString(), UserHeadingRefused(UserHeadingFault::AlreadyOnTheForm, "雑費",
                                                            3));
  EXPECT_EQ(choicesOf(3).count(U("雑費")), 1);

  // A figure that is not whole yen.
  type(QStringLiteral("ShushiSenju"), QStringLiteral("12.5"));
  // A deduction of 12.5 is not whole yen. Saving stops with a message naming the field and the
  // text, and kamoku.dat is not created.
  click("ShushiSave");
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1].toStdString(), FormAmountRefused("専従者控除", "12.5"));
  EXPECT_FALSE(fs::exists(fs::path(dataDir_) / "kamoku.dat"));
}

TEST_F(IncomeStatementWindowTest, ADamagedFileIsToldWhenTheWindowOpensAndLeftUntilSaved) {
  dataDir_ = app_.yearDir("2026");
  // A heading row lacking its third field.
  const std::string damaged = Sjis("\"KEI\",\"電気代\"\r\n");
  std::ofstream(fs::path(dataDir_) / "kamoku.dat", std::ios::binary) << damaged;
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("kamoku.dat"))) << messages()[0].toStdString();
  // The damaged file is ignored for the figures and left as it is on disk.
  EXPECT_EQ(figureOf("雑費"), "18,197") << "figures as without the file";
  EXPECT_EQ(settingsBytes(), damaged);

  openWindow();  // raised, not opened again
  EXPECT_EQ(messages().size(), 1);
  window->close();
  // Deleting the closed window is deferred. Flushing DeferredDelete lets it go before the next
  // click, so that click opens a new window, which tells of the file again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(openWindow(), nullptr);
  EXPECT_EQ(messages().size(), 2);
  EXPECT_EQ(settingsBytes(), damaged);

  pick(3, "水道光熱費");
  // Saving replaces the damaged file entirely with the current settings.
  click("ShushiSave");
  EXPECT_EQ(settingsBytes(),
            Sjis("\"KEI\",\"電気代\",\"水道光熱費\"\r\n\"家事消費\",\"0\"\r\n\"専従者控除\",\"0\"\r\n"));
}

TEST_F(IncomeStatementWindowTest, ASecondClickRaisesTheWindowWithTheBooksAndInventoryAfresh) {
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  // A December purchase of 110,000 including tax is added to the books after the window opened,
  // and the closing stock is then changed on the tab.
  fixtures::WriteMonthFile(dataDir_, "M-12shi.DAT", {fixtures::Row{"山田商店", "内掛月末", {{1, "110000"}}}});
  drive(tab_.get(), &dialogs_);
  find<QLineEdit>(QStringLiteral("Text7"))->setText(QStringLiteral("40,000"));
  // The second click returns the same window, recomputed: 330,000 + 110,000 = 440,000.
  EXPECT_EQ(openWindow(), window);
  EXPECT_EQ(figureOf("仕入金額"), "440,000");
  EXPECT_EQ(figureOf("期末商品棚卸高"), "40,000");
}

TEST_F(IncomeStatementWindowTest, AYearFolderNotNamedByAYearGetsAMessageAndNoWindow) {
  start("R8");
  // A folder named R8 gives no year, so the click only tells so.
  click("ComShushi");
  EXPECT_FALSE(windowOpen());
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], U(YearOfFolderUnknown(YearWindow::IncomeStatement, "R8")));
}

TEST_F(IncomeStatementWindowTest, BooksThatCannotBeReadAreToldAndNothingIsComputed) {
  start();
  // Removing the July expenses file makes the books unreadable.
  fs::remove(fs::path(dataDir_) / "M-7kei.DAT");
  ASSERT_NE(openWindow(), nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith(U("収支内訳書")));
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("M-7kei.DAT")));
  // With no lines to work from, printing and exporting are disabled.
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_FALSE(enabled(QStringLiteral("ShushiPrint")));
  EXPECT_FALSE(enabled(QStringLiteral("ShushiExport")));
}

TEST_F(IncomeStatementWindowTest, PrintsThePageOfTheLinesAfterAQuestion) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  // The first answer cancels: the question is asked and no print surface is made.
  answers_ = {kAnswerCancel};
  click("ShushiPrint");
  EXPECT_EQ(messages(), QStringList{U(YearWindowPrintQuestion(YearWindow::IncomeStatement))});
  EXPECT_TRUE(surfaces_.made.empty());

  // With the cancel used up, the second click goes on to one print surface named 収支内訳書.
  click("ShushiPrint");
  ASSERT_EQ(surfaces_.made.size(), 1u);
  EXPECT_EQ(surfaces_.documentNames.back(), U("収支内訳書"));
  QStringList printed;
  for (const auto& op : surfaces_.made[0]->operationsOf(RecordingPrintSurface::Kind::Print))
    printed << op.text.trimmed();  // figures stand right-aligned in their field
  for (const char* words : {"売上（収入）金額", "1,320,000", "所得金額", "971,803", "青葉商事", "山田商店"})
    EXPECT_TRUE(printed.contains(U(words))) << words;
}

TEST_F(IncomeStatementWindowTest, TheJournalGoesWhereTheUserChooses) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  // Cancelled: nothing written, nothing said.
  click("ShushiExport");
  // With no file chosen the export is cancelled; offered_ records the suggested path, 仕訳_2026.csv
  // in the app folder.
  EXPECT_EQ(offered_.toStdString(), (app_.path() / "仕訳_2026.csv").string());
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(fs::exists(app_.path() / "仕訳_2026.csv"));

  const fs::path file = app_.path() / "会計" / "2026.csv";
  // The chosen file lies in a folder made beforehand.
  fs::create_directories(file.parent_path());
  chosenFile_ = QString::fromStdString(file.string());
  click("ShushiExport");
  // Two sales and a receipt, a purchase, four expenses (two days of sundries).
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0].toStdString(), JournalWritten(file.string(), 8));
  const std::string bytes = fixtures::ReadBytes(file);
  std::size_t lines = 0;
  // Each record ends in CRLF, so counting CRLFs counts the 8 entries the message reports.
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 8u);
  // The first record carries the date of the January 10 sale.
  EXPECT_EQ(bytes.substr(0, 17), "2000,,,2026/01/10");
}

TEST_F(IncomeStatementWindowTest, NoJournalOnADamagedConsumptionTaxFile) {
  start();
  // A consumption-tax settings file holding a value the program treats as damaged.
  std::ofstream(fs::path(dataDir_) / "shohizei.dat", std::ios::binary) << Sjis("\"事業区分\",\"9\"\r\n");
  ASSERT_NE(openWindow(), nullptr);
  const fs::path file = app_.path() / "journal.csv";
  chosenFile_ = QString::fromStdString(file.string());
  click("ShushiExport");
  ASSERT_EQ(messages().size(), 1);
  // The export stops with a message and creates no file, although the window itself opened.
  EXPECT_EQ(messages()[0].toStdString(), JournalNotWritten(YearSettingsDamaged(YearSettingsFile::ConsumptionTax)));
  EXPECT_FALSE(fs::exists(file));
}

// Every control of the window lies inside it and clear of the others, and
// every row of the items shows whole in its list.
TEST_F(IncomeStatementWindowTest, NoControlOverAnother) {
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  expectApart(window, {"ShushiTitle", "ShushiExport", "ShushiPrint", "ShushiLinesCaption", "ShushiLines",
                       "ShushiStockNote", "ShushiKajiCaption", "ShushiKaji", "ShushiKajiYen", "ShushiSenjuCaption",
                       "ShushiSenju", "ShushiSenjuYen", "ShushiItemsCaption", "ShushiItemsArea",
                       "ShushiNewHeadingCaption", "ShushiNewHeading", "ShushiAddHeading", "ShushiFreeRows",
                       "ShushiSaveNote", "ShushiSave"});
  // The item rows sit on the scroll area's inner widget, so their geometry is checked against that
  // widget's rect rather than the window's.
  QWidget* rows = find<QScrollArea>(QStringLiteral("ShushiItemsArea"))->widget();
  for (int i = 0; i < 6; ++i) {
    const QRect name = find<QWidget>(indexed(QStringLiteral("ShushiItemsName"), i))->geometry();
    const QRect choice = find<QWidget>(indexed(QStringLiteral("ShushiItems"), i))->geometry();
    EXPECT_TRUE(rows->rect().contains(name) && rows->rect().contains(choice)) << i;
    EXPECT_FALSE(name.intersects(choice)) << i;
  }
}

}  // namespace
}  // namespace tarvelo::testing
