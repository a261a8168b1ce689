// The window "消費税の計算" driven from the settlement tab as a user would:
// opened by "消費税" beside the main window, its figures as text, its
// settings saved into "shohizei.dat", a damaged file told, and its page
// printed and read back from the PDF.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/messages.h"
#include "core/tax_messages.h"
#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "ledger/settings.h"
#include "platform/recording_print_surface.h"
#include "platform/system_print_surface.h"
#include "platform/twips.h"
#include "settlement/year_window_harness.h"

namespace tarvelo::testing {
namespace {

namespace fs = std::filesystem;
using fixtures::Row;
using fixtures::Sjis;

// The books of the worked example at 10 % and the reduced 8 %: sales
// 8,765,432 and 1,234,567 in March, purchases 3,456,789 and 987,654 in
// February; a farmer who sold nothing yet, and a tax-free expense.
void WriteWorkedExample(const fs::path& dataDir) {
  // Sales rows go to month 3. Every name is first listed for the year, then given per month with
  // its amount.
  fixtures::WriteKind(dataDir, "uri", {Row{"雑貨", "内現**"}, Row{"食品", "内現**"}},
                      {{3, {Row{"雑貨", "内現**", {{1, "8765432"}}}, Row{"食品", "内現**", {{1, "1234567"}}}}}});
  fixtures::WriteKind(dataDir, "shi", {Row{"問屋", "内掛月末"}, Row{"市場", "内掛月末"}, Row{"農家", "内現**"}},
                      {{2,
                        {Row{"問屋", "内掛月末", {{1, "3456789"}}}, Row{"市場", "内掛月末", {{1, "987654"}}},
                         Row{"農家", "内現**"}}}});
  // A tax-free expense with a single amount of 12,000 in January.
  fixtures::WriteKind(dataDir, "kei", {Row{"保険料", "無現**"}}, {{1, {Row{"保険料", "無現**", {{1, "12000"}}}}}});
  // The reduced-rate file marks 食品 of sales and 市場 of purchases as reduced items, the same setup
  // as Compute in the core tests.
  std::ofstream(dataDir / "zeiritsu.dat", std::ios::binary)
      << Sjis("\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8,8\r\n\"URI\",\"食品\"\r\n\"SHI\",\"市場\"\r\n");
}

class ConsumptionTaxWindowTest : public YearWindowTest {
 protected:
  // ComShohizei is the settlement tab's button that the tests click to open the window.
  ConsumptionTaxWindowTest() : YearWindowTest("ComShohizei", "Shohizei") {}

  // Each start writes the worked example into the year folder before the program runs.
  void start(const std::string& yearFolder = "2026") { startProgram(yearFolder, WriteWorkedExample); }

  QString rates() const { return find<QPlainTextEdit>(QStringLiteral("ShohizeiRates"))->toPlainText(); }
  QString methods() const { return find<QPlainTextEdit>(QStringLiteral("ShohizeiMethods"))->toPlainText(); }
  // The words of the line of ShohizeiMethods (or ShohizeiRates) that begins with `label`.
  static QStringList WordsOf(const QString& text, const char* label) {
    for (const QString& line : text.split(QLatin1Char('\n')))
      if (line.startsWith(U(label))) return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {};
  }
  // A choice of a drop-down as the user makes it.
  void pick(const char* name, int index) const {
    auto* combo = find<QComboBox>(U(name));
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. It
    // is emitted here so the window's handler runs.
    emit combo->activated(index);
  }
  // The row of ShohizeiItems that reads `text`.
  void chooseItem(const char* text) const {
    const QStringList rows = lines(QStringLiteral("ShohizeiItems"));
    const auto row = rows.indexOf(U(text));
    // An ASSERT in a void helper only returns from the helper. If the row is missing, the test
    // goes on but has already failed.
    ASSERT_GE(row, 0) << text;
    clickLine(QStringLiteral("ShohizeiItems"), static_cast<int>(row));
  }
  std::string settingsBytes() const { return fixtures::ReadBytes(fs::path(dataDir_) / "shohizei.dat"); }
};

TEST_F(ConsumptionTaxWindowTest, OpensBesideTheMainWindowWithTheFiguresAsText) {
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  expectOwnWindow(window, "消費税の計算", "ShohizeiRates");
  EXPECT_EQ(text(QStringLiteral("ShohizeiTitle")), U("2026年分の消費税"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(WordsOf(rates(), "税率"), (QStringList{U("税率"), "10%", "8%", U("対象外")}));
  EXPECT_EQ(WordsOf(rates(), "売上"), (QStringList{U("売上"), "8,765,432", "1,234,567", "0"}));
  EXPECT_EQ(WordsOf(rates(), "課税標準額"), (QStringList{U("課税標準額"), "7,968,000", "1,143,000"}));
  EXPECT_EQ(WordsOf(rates(), "消費税額"), (QStringList{U("消費税額"), "621,504", "71,323"}));

  // No class chosen yet: the simplified method asks for it.
  EXPECT_EQ(WordsOf(methods(), "控除税額"), (QStringList{U("控除税額"), "302,181", "554,261"}));
  EXPECT_EQ(WordsOf(methods(), "納付税額"), (QStringList{U("納付税額"), "500,700", "177,500"}));
  EXPECT_TRUE(methods().contains(U("事業区分を選んでください")));
  EXPECT_TRUE(methods().contains(U("この年は使えません")));
}

TEST_F(ConsumptionTaxWindowTest, SettingsAreSavedAndTheFiguresFollow) {
  start();
  // The farmer sells 110,000 in November.
  fixtures::WriteMonthFile(dataDir_, "M-11shi.DAT",
                           {Row{"問屋", "内掛月末"}, Row{"市場", "内掛月末"}, Row{"農家", "内現**", {{1, "110000"}}}});
  ASSERT_NE(openWindow(), nullptr);
  // 302,181 and the farmer's 110,000 x 7.8/110 = 7,800.
  EXPECT_EQ(WordsOf(methods(), "控除税額").value(1), "309,981");
  // Items are listed in the order sales, purchases, expenses, each in the order of the books.
  EXPECT_EQ(lines(QStringLiteral("ShohizeiItems")),
            (QStringList{U("売上 雑貨"), U("売上 食品"), U("仕入 問屋"), U("仕入 市場"), U("仕入 農家"),
                         U("経費 保険料")}));
  pick("JigyoKubun", 1);  // 第2種 小売業
  chooseItem("仕入 農家");
  ASSERT_TRUE(find<QCheckBox>(QStringLiteral("TekikakuGai"))->isVisible());
  click("TekikakuGai");
  chooseItem("売上 食品");
  ASSERT_TRUE(find<QComboBox>(QStringLiteral("ItemKubun"))->isVisible());
  pick("ItemKubun", 1);  // 第1種 卸売業
  // Choices stay pending and are not written until 登録. before holds the figures after the picks
  // but before saving.
  EXPECT_TRUE(settingsBytes().empty()) << "nothing is written before 登録";
  const QString before = methods();

  click("ShohizeiSave");
  // Each setting is one quoted CSV line in Shift-JIS with CRLF endings: the business class, then
  // per-item classes, then unregistered items.
  EXPECT_EQ(settingsBytes(), Sjis("\"事業区分\",\"2\"\r\n\"区分\",\"URI\",\"食品\",\"1\"\r\n\"適格外\",\"SHI\",\"農家\"\r\n"));
  EXPECT_TRUE(messages().isEmpty());
  // The figures change on saving, so they follow the saved settings rather than the pending
  // choices.
  EXPECT_NE(methods(), before);
  // The farmer's 110,000 in November counts at 70 %: 302,181 + 77,000 x 7.8/110.
  EXPECT_EQ(WordsOf(methods(), "控除税額").value(1), "307,641");
  EXPECT_FALSE(methods().contains(U("事業区分を選んでください")));
  // The label begins with a full-width space, and it must match exactly for the line to be found.
  EXPECT_EQ(WordsOf(rates(), "　うち登録番号なし").value(1), "110,000");

  // The choices shown again for each item.
  chooseItem("仕入 問屋");
  EXPECT_FALSE(find<QCheckBox>(QStringLiteral("TekikakuGai"))->isChecked());
  chooseItem("仕入 農家");
  EXPECT_TRUE(find<QCheckBox>(QStringLiteral("TekikakuGai"))->isChecked());
  chooseItem("売上 雑貨");
  // An item without its own class shows index 0.
  EXPECT_EQ(find<QComboBox>(QStringLiteral("ItemKubun"))->currentIndex(), 0);
}

TEST_F(ConsumptionTaxWindowTest, SettingsSurviveARestart) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  pick("JigyoKubun", 4);  // 第5種 サービス業等
  click("ShohizeiSave");
  const QString shown = methods();

  // Dropping the tab and starting again makes the program read shohizei.dat anew. The same text
  // proves the saved class gives the same figures.
  tab_.reset();
  start();
  ASSERT_NE(openWindow(), nullptr);
  EXPECT_EQ(find<QComboBox>(QStringLiteral("JigyoKubun"))->currentText(), U("第5種 サービス業等"));
  EXPECT_EQ(methods(), shown);
}

TEST_F(ConsumptionTaxWindowTest, ADamagedFileIsToldEachTimeTheWindowOpensAndLeftUntilSaved) {
  // The folder is known before start, so the damaged file is already there when the program first
  // reads it.
  dataDir_ = app_.yearDir("2026");
  const std::string damaged = Sjis("\"事業区分\",\"9\"\r\n");
  std::ofstream(fs::path(dataDir_) / "shohizei.dat", std::ios::binary) << damaged;
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], U(YearSettingsDamaged(YearSettingsFile::ConsumptionTax)));
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("shohizei.dat")));
  EXPECT_TRUE(methods().contains(U("事業区分を選んでください"))) << "figures as without the file";
  // Opening the window never rewrites the damaged file.
  EXPECT_EQ(settingsBytes(), damaged);

  // A second open while the window is up only raises it, so the file is not read again and no
  // second message appears.
  openWindow();  // raised, not opened again
  EXPECT_EQ(messages().size(), 1);
  window->close();
  // A closed window is deleted through a posted deferred delete. Flushing it makes the next click
  // open a new window, which reads the file and tells again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(openWindow(), nullptr);
  EXPECT_EQ(messages().size(), 2);
  EXPECT_EQ(settingsBytes(), damaged);

  pick("JigyoKubun", 0);
  click("ShohizeiSave");
  // Saving replaces the damaged file with the current choices. Index 0 is stored as class 1.
  EXPECT_EQ(settingsBytes(), Sjis("\"事業区分\",\"1\"\r\n"));
}

TEST_F(ConsumptionTaxWindowTest, ASecondClickRaisesTheWindowAndReadsTheBooksAfresh) {
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  // The added 1,100,000 in December makes the 10 % sales 8,765,432 + 1,100,000 = 9,865,432. This
  // shows that raising the window reads the books again.
  fixtures::WriteMonthFile(dataDir_, "M-12uri.DAT", {Row{"雑貨", "内現**", {{1, "1100000"}}}, Row{"食品", "内現**"}});
  EXPECT_EQ(openWindow(), window);
  EXPECT_EQ(WordsOf(rates(), "売上").value(1), "9,865,432");
}

TEST_F(ConsumptionTaxWindowTest, AYearFolderNotNamedByAYearGetsAMessageAndNoWindow) {
  // The folder name R8 is not a year, so no year can be taken from it.
  start("R8");
  click("ComShohizei");
  EXPECT_FALSE(windowOpen());
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], U(YearOfFolderUnknown(YearWindow::ConsumptionTax, "R8")));
}

TEST_F(ConsumptionTaxWindowTest, BooksThatCannotBeReadAreToldAndNothingIsComputed) {
  start();
  // Removing July's purchases file makes the books unreadable. The window still opens but shows no
  // figures, and printing is disabled.
  fs::remove(fs::path(dataDir_) / "M-7shi.DAT");
  ASSERT_NE(openWindow(), nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith(U("消費税の計算")));
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("M-7shi.DAT")));
  EXPECT_TRUE(rates().isEmpty());
  EXPECT_FALSE(enabled(QStringLiteral("ShohizeiPrint")));
}

// Every control of the window lies inside it and clear of the others.
TEST_F(ConsumptionTaxWindowTest, NoControlOverAnother) {
  start();
  QWidget* window = openWindow();
  ASSERT_NE(window, nullptr);
  expectApart(window, {"ShohizeiTitle", "ShohizeiPrint", "ShohizeiRatesCaption", "ShohizeiRates",
                       "JigyoKubunCaption", "JigyoKubun", "ShohizeiItemsCaption", "ShohizeiItems", "ShohizeiSave",
                       "ShohizeiMethodsCaption", "ShohizeiMethods"});
  // The editor of the chosen item lies between the list and the button.
  chooseItem("売上 雑貨");
  // The combo sits two levels inside the editor panel, which is the widget checked against the
  // list and the button.
  QWidget* editor = find<QComboBox>(QStringLiteral("ItemKubun"))->parentWidget()->parentWidget();
  EXPECT_FALSE(editor->geometry().intersects(find<QWidget>(QStringLiteral("ShohizeiItems"))->geometry()));
  EXPECT_FALSE(editor->geometry().intersects(find<QWidget>(QStringLiteral("ShohizeiSave"))->geometry()));
}

TEST_F(ConsumptionTaxWindowTest, PrintsOnePageOfEverythingTheWindowShows) {
  start();
  ASSERT_NE(openWindow(), nullptr);
  // The queued answer cancels the print question, so no surface is made on the first click.
  answers_ = {kAnswerCancel};
  click("ShohizeiPrint");
  EXPECT_EQ(messages(), QStringList{U(YearWindowPrintQuestion(YearWindow::ConsumptionTax))});
  EXPECT_TRUE(surfaces_.made.empty());

  // The second click prints.
  click("ShohizeiPrint");
  ASSERT_EQ(surfaces_.made.size(), 1u);
  EXPECT_EQ(surfaces_.documentNames.back(), U("消費税の計算書"));
  const RecordingPrintSurface& page = *surfaces_.made[0];
  EXPECT_EQ(page.documents(), 1);
  QStringList printed;
  for (const auto& op : page.operationsOf(RecordingPrintSurface::Kind::Print)) printed << op.text;
  EXPECT_EQ(printed.value(0), U("消費税の計算書 (2026年分)"));
  // Each non-empty line of both text boxes must appear as one printed text, whole.
  for (const QString& line : rates().split(QLatin1Char('\n')) + methods().split(QLatin1Char('\n')))
    if (!line.isEmpty()) {
      EXPECT_TRUE(printed.contains(line)) << line.toStdString();
    }
}

// The page as a PDF, its text taken out again: one page, the figures as on
// the screen, no word over another.
TEST_F(ConsumptionTaxWindowTest, ThePdfReadsBackWithTheFiguresAndNothingOverlaps) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  // The test is skipped rather than failed when the tools are absent from the PATH.
  if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler's tools are not installed";
  const QString folder = QString::fromStdString((app_.path() / "pdf").string());
  // Swapping the factory makes printing write a real PDF into the folder instead of a recording
  // surface.
  factory_ = [folder](const QString& name) {
    return MakePdfPrintSurface(folder, name, QDateTime::currentDateTime());
  };
  start();
  ASSERT_NE(openWindow(), nullptr);
  click("ShohizeiPrint");
  const QStringList written = QDir(folder).entryList(QDir::Files);
  ASSERT_EQ(written.size(), 1) << written.join('|').toStdString();
  const QString file = folder + QLatin1Char('/') + written.front();

  const auto run = [](const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished());
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  // The page count must be exactly 1.
  EXPECT_TRUE(run(pdfinfo, {file}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
  // -layout keeps the columns on their lines, and - sends the text to standard output.
  const QString text = run(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
  for (const char* expected : {"消費税の計算書 (2026年分)", "7,968,000", "1,143,000", "692,827", "500,700",
                               "この年は使えません", "事業区分を選んでください", "計算に使った設定"})
    EXPECT_TRUE(text.contains(U(expected))) << expected;

  // Each word's box from the PDF, none over another.
  const QString boxes = run(pdftotext, {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  // Each word from pdftotext -bbox is captured as its four corner coordinates followed by its
  // text.
  const QRegularExpression word(
      QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
  std::vector<std::pair<QRectF, QString>> words;
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
  }
  // This guards against a PDF with almost no text, where the overlap check would pass vacuously.
  ASSERT_GT(words.size(), 50u);
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const QRectF overlap = words[i].first.intersected(words[j].first);
      // Two boxes count as apart if their overlap is thinner than half a point in either
      // direction, so words that only touch pass.
      EXPECT_TRUE(overlap.width() < 0.5 || overlap.height() < 0.5)
          << words[i].second.toStdString() << " / " << words[j].second.toStdString();
    }
}

}  // namespace
}  // namespace tarvelo::testing
