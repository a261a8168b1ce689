// The item editor driven by its controls over fixture year folders.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>
#include <map>

#include "core/messages.h"
#include "fixtures/year_folder.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "tab_harness.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

using fixtures::Row;

std::string UriFile(int m) { return MonthFileName(MonthSuffix(m), "uri"); }

void ExpectEveryMonth(const fs::path& dir, const std::vector<Row>& rows) {
  for (int m = 0; m <= 12; ++m)
    EXPECT_EQ(fixtures::ReadBytes(dir / UriFile(m)), fixtures::MonthFileBytes(rows)) << UriFile(m);
}

// A new year folder becomes usable from this tab alone: the first two items
// of a kind, one cash and one credit, composed with the option buttons.
TEST(ItemEditor, AFreshYearFolderGetsItsFirstItems) {
  TabHarness t;
  t.click("Option6(0)");
  EXPECT_EQ(t.text("Label97"), U("売上項目登録数"));
  EXPECT_EQ(t.text("Label98"), U("0"));
  EXPECT_TRUE(t.enabled("ComTuika"));
  EXPECT_FALSE(t.enabled("Option7(0)"));

  t.click("ComTuika");
  EXPECT_FALSE(t.enabled("ComTuika"));
  EXPECT_TRUE(t.enabled("ComTorikeshi"));
  t.type("Text10", U("山田商店"));
  t.click("Option7(0)");
  EXPECT_EQ(t.text("Text11"), U("外"));
  EXPECT_FALSE(t.enabled("ComTouroku"));
  t.click("Option8(1)");
  EXPECT_EQ(t.text("Text11"), U("外現**"));
  ASSERT_TRUE(t.enabled("ComTouroku"));
  t.click("ComTouroku");

  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  ExpectEveryMonth(t.dataDir(), {{"山田商店", "外現**"}});
  EXPECT_EQ(t.lines("List3"), QStringList{U("山田商店")});
  EXPECT_EQ(t.lines("List4"), QStringList{U("外現**")});
  EXPECT_EQ(t.text("Label98"), U("1"));
  EXPECT_EQ(t.text("Text10"), QString());
  EXPECT_EQ(t.text("Text11"), QString());
  for (const char* name : {"Option7(0)", "Option8(1)", "Combo1", "ComTouroku", "ComTorikeshi", "Comshusei", "ComTuika"})
    EXPECT_FALSE(t.enabled(name)) << name;

  // "掛" waits for the closing day before it can be registered.
  t.click("Option6(0)");
  t.click("ComTuika");
  t.type("Text10", U("川口工務店"));
  t.click("Option7(0)");
  t.click("Option8(0)");
  EXPECT_EQ(t.text("Text11"), U("外掛"));
  EXPECT_TRUE(t.enabled("Combo1"));
  EXPECT_FALSE(t.enabled("ComTouroku"));
  t.pick("Combo1", U("20日"));
  EXPECT_EQ(t.text("Text11"), U("外掛20日"));
  t.click("ComTouroku");

  ExpectEveryMonth(t.dataDir(), {{"山田商店", "外現**"}, {"川口工務店", "外掛20日"}});
  EXPECT_EQ(t.lines("List4"), (QStringList{U("外現**"), U("外掛20日")}));
  EXPECT_EQ(t.find<QComboBox>("Combo1")->currentText(), QString());

  // The entry tab reads what was registered.
  MonthTable may;
  may.FileMonth = "-5";
  may.FileKind = "URI";
  TukiLoad(may, t.dataDir().string() + "/", t.state.TaxFactor());
  EXPECT_EQ(may.RowCount, 2);
  EXPECT_EQ(may.ItemAttr[2], "外掛20日");
}

TEST(ItemEditor, ATaxModeChosenAfterTheSettlementStartsTheAttributeAgain) {
  TabHarness t;
  t.click("Option6(1)");
  t.click("ComTuika");
  t.click("Option8(1)");
  t.click("Option7(1)");
  EXPECT_EQ(t.text("Text11"), U("内"));
  t.click("Option8(1)");
  EXPECT_EQ(t.text("Text11"), U("内現**"));
}

// Changing an item keeps its place and every amount in all thirteen files,
// even when other tabs have loaded other files into the shared month table
// and year ledger in between.
TEST(ItemEditor, ChangingAnItemKeepsItsAmountsWhateverTheSharedTableHolds) {
  TabHarness t;
  std::map<int, std::vector<Row>> months;
  for (int m = 0; m <= 12; ++m)
    months[m] = {{"山田商店", "外掛20日", {{5, std::to_string(1000 * (m + 1))}}, {{20, "1050.5"}}},
                 {"店頭売上", "内現**", {{m + 1, "-300"}}, {{m + 1, "-300"}}}};
  fixtures::WriteKind(t.dataDir(), "uri", {}, months);

  t.click("Option6(0)");
  t.clickLine("List3", 0);
  EXPECT_EQ(t.text("Text10"), U("山田商店"));
  EXPECT_EQ(t.text("Text11"), U("外掛20日"));
  EXPECT_FALSE(t.enabled("ComTuika"));
  EXPECT_TRUE(t.enabled("Comshusei"));
  t.click("Comshusei");
  t.type("Text10", U("山田商店 本店"));
  t.click("Option7(2)");
  t.click("Option8(1)");

  // Another tab loads the expenses of March meanwhile.
  t.state.month.FileKind = "kei";
  t.state.month.FileMonth = "-3";
  t.state.month.RowCount = 0;
  t.state.year.YearRowCount = 0;
  t.click("ComTouroku");

  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  for (int m = 0; m <= 12; ++m) {
    months[m][0].name = "山田商店 本店";
    months[m][0].attr = "無現**";
    EXPECT_EQ(fixtures::ReadBytes(t.dataDir() / UriFile(m)), fixtures::MonthFileBytes(months[m])) << m;
  }
  EXPECT_FALSE(fs::exists(t.dataDir() / "M-3kei.DAT"));

  // Beginning a change, choosing the kind again and adding instead adds a
  // row and leaves the first item as it is.
  t.clickLine("List3", 1);
  t.click("Comshusei");
  t.click("Option6(0)");
  t.click("ComTuika");
  t.type("Text10", U("川口工務店"));
  t.click("Option7(0)");
  t.click("Option8(1)");
  t.click("ComTouroku");
  EXPECT_EQ(t.lines("List3"), (QStringList{U("山田商店 本店"), U("店頭売上"), U("川口工務店")}));
}

// A kind whose files are incomplete is not shown as empty (a registration
// would then write it anew with the new item alone). The user is offered a
// repair that names the missing file; after Cancel nothing changed, the
// refusal says why and nothing can be added.
TEST(ItemEditor, AKindWithMissingFilesSaysWhichAndCannotBeAddedTo) {
  TabHarness t;
  fixtures::WriteKind(t.dataDir(), "kei", {{"家賃", "無現**", {{25, "80000"}}}});
  fs::remove(t.dataDir() / "M-6kei.DAT");
  const auto before = fixtures::FolderBytes(t.dataDir());

  t.answers = {kAnswerCancel};
  t.click("Option6(2)");
  ASSERT_EQ(t.messages().size(), 2);
  EXPECT_EQ(t.dialogs.shown()[0].buttons, Buttons::OkCancel);
  for (const QString& prompt : t.messages()) EXPECT_TRUE(prompt.contains(U("M-6kei.DAT"))) << prompt.toStdString();
  EXPECT_EQ(t.messages()[1], QString::fromStdString(KindFilesMissing("kei", {"M-6kei.DAT"})));
  EXPECT_TRUE(t.lines("List3").isEmpty());
  EXPECT_FALSE(t.enabled("ComTuika"));
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(t.dataDir()), before), std::vector<std::string>{});
}

// A kind left mixed by an interrupted registration of an older version: the
// new item is in some months only. The editor explains it and, on OK,
// rebuilds the missing rows from the month with the most rows, keeping every
// amount; Cancel changes nothing.
TEST(ItemEditor, AMixedKindCanBeRepairedAndCancelChangesNothing) {
  TabHarness t;
  std::map<int, std::vector<Row>> months;
  for (int m = 0; m <= 12; ++m) {
    months[m] = {{"山田商店", "外掛20日", {{5, std::to_string(100 + m)}}, {{20, "50"}}}};
    if (m <= 4) months[m].push_back({"川口工務店", "外現**", {{2, "7"}}, {{2, "7.35"}}});
  }
  fixtures::WriteKind(t.dataDir(), "uri", {}, months);
  const auto before = fixtures::FolderBytes(t.dataDir());

  t.answers = {kAnswerCancel};
  t.click("Option6(0)");
  ASSERT_EQ(t.messages().size(), 2);
  const QString question = t.messages()[0];
  EXPECT_EQ(t.dialogs.shown()[0].buttons, Buttons::OkCancel);
  std::vector<std::pair<std::string, int>> shortFiles;
  for (int m = 5; m <= 12; ++m) shortFiles.push_back({"M-" + std::to_string(m) + "uri.DAT", 1});
  EXPECT_EQ(question, QString::fromStdString(KindRepairQuestion("uri", "M-4uri.DAT", 2, shortFiles, {})));
  EXPECT_TRUE(t.lines("List3").isEmpty());
  EXPECT_FALSE(t.enabled("ComTuika"));
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(t.dataDir()), before), std::vector<std::string>{});

  t.dialogs.clearShown();
  t.answers = {kAnswerOk};
  t.click("Option6(0)");
  EXPECT_EQ(t.messages().size(), 1) << "only the question";
  EXPECT_EQ(t.lines("List3"), (QStringList{U("山田商店"), U("川口工務店")}));
  EXPECT_EQ(t.text("Label98"), U("2"));
  EXPECT_TRUE(t.enabled("ComTuika"));
  for (int m = 0; m <= 12; ++m) {
    if (m > 4) months[m].push_back({"川口工務店", "外現**"});
    EXPECT_EQ(fixtures::ReadBytes(t.dataDir() / UriFile(m)), fixtures::MonthFileBytes(months[m])) << m;
  }
}

// Keyboard focus reaching List3 (Shift+Tab from the name being typed) makes
// a line current without choosing it: the typed name stays, and registering
// adds the new item instead of a copy of item 1. Moving with the arrow keys
// does choose a line.
TEST(ItemEditor, FocusOnTheListAloneChoosesNoItem) {
  TabHarness t;
  fixtures::WriteKind(t.dataDir(), "uri", {{"山田商店", "外掛20日"}, {"店頭売上", "内現**"}});
  t.tab->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(t.tab.get()));

  t.click("Option6(0)");
  t.click("ComTuika");
  QLineEdit* text10 = t.find<QLineEdit>("Text10");
  QListWidget* list3 = t.find<QListWidget>("List3");
  t.type("Text10", U("川口工務店"));
  text10->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(text10, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(list3->hasFocus());
  EXPECT_EQ(list3->currentRow(), 0) << "the list made its first line current";
  EXPECT_EQ(t.text("Text10"), U("川口工務店"));
  QTest::keyClick(list3, Qt::Key_Tab);
  ASSERT_TRUE(text10->hasFocus());
  EXPECT_EQ(t.text("Text10"), U("川口工務店"));

  t.click("Option7(0)");
  t.click("Option8(1)");
  t.click("ComTouroku");
  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  EXPECT_EQ(t.lines("List3"), (QStringList{U("山田商店"), U("店頭売上"), U("川口工務店")}));

  // The arrow keys choose a line.
  list3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list3, Qt::Key_Down);
  EXPECT_EQ(t.text("Text10"), U("店頭売上"));
  EXPECT_EQ(t.text("Text11"), U("内現**"));
  EXPECT_TRUE(t.enabled("Comshusei"));
}

// The attribute list faces the name list line for line, whichever list the
// mouse wheel turns and however long a name is.
TEST(ItemEditor, TheTwoListsScrollTogether) {
  TabHarness t;
  std::vector<Row> rows;
  for (int i = 1; i <= 40; ++i)
    rows.push_back({i == 3 ? "とても長い名前の取引先株式会社　本社営業部　第二課　担当者様ご一同" : "項目" + std::to_string(i),
                    i % 2 ? "外現**" : "内掛月末"});
  fixtures::WriteKind(t.dataDir(), "uri", rows);
  t.click("Option6(0)");
  QListWidget* list3 = t.find<QListWidget>("List3");
  QListWidget* list4 = t.find<QListWidget>("List4");
  ASSERT_EQ(list3->count(), 40);
  QCoreApplication::processEvents();  // the lists lay their lines out
  ASSERT_GT(list3->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(list3->verticalScrollBar()->maximum(), list4->verticalScrollBar()->maximum());

  // One event per notch of the wheel, turned towards the end of the list
  // (positive) or its start (negative).
  const auto wheel = [](QListWidget* list, int notches) {
    const QPointF at = list->viewport()->rect().center();
    for (int i = 0; i < std::abs(notches); ++i) {
      QWheelEvent event(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(list->viewport(), &event);
    }
  };
  wheel(list4, 2);
  EXPECT_GT(list4->verticalScrollBar()->value(), 0);
  EXPECT_EQ(list3->verticalScrollBar()->value(), list4->verticalScrollBar()->value());
  wheel(list3, 20);
  EXPECT_EQ(list3->verticalScrollBar()->value(), list3->verticalScrollBar()->maximum());
  EXPECT_EQ(list4->verticalScrollBar()->value(), list3->verticalScrollBar()->value());
  wheel(list4, -1);
  EXPECT_LT(list4->verticalScrollBar()->value(), list4->verticalScrollBar()->maximum());
  EXPECT_EQ(list3->verticalScrollBar()->value(), list4->verticalScrollBar()->value());
  // The lines still face each other: the same row sits at the top of both.
  EXPECT_EQ(list3->indexAt(QPoint(2, 2)).row(), list4->indexAt(QPoint(2, 2)).row());
}

TEST(ItemEditor, ANameTheFilesCannotHoldIsRefusedAndCanBeCorrected) {
  TabHarness t;
  t.click("Option6(0)");
  t.click("ComTuika");
  t.type("Text10", U("\"特選\"品"));
  t.click("Option7(2)");
  t.click("Option8(1)");
  t.click("ComTouroku");

  ASSERT_EQ(t.messages().size(), 1);
  EXPECT_EQ(t.messages()[0],
            QString::fromStdString(UnstorableField("項目名", UnstorableText("\"特選\"品", Unstorable::DoubleQuote))));
  EXPECT_FALSE(fs::exists(t.dataDir()));
  EXPECT_TRUE(t.enabled("ComTouroku"));

  t.type("Text10", U("特選品"));
  t.click("ComTouroku");
  ExpectEveryMonth(t.dataDir(), {{"特選品", "無現**"}});
}

TEST(ItemEditor, AFullKindTakesNoHundredAndFirstItem) {
  TabHarness t;
  std::vector<Row> rows;
  for (int i = 1; i <= 100; ++i) rows.push_back({"経費" + std::to_string(i), "無現**"});
  fixtures::WriteKind(t.dataDir(), "kei", rows);
  const auto before = fixtures::FolderBytes(t.dataDir());

  t.click("Option6(2)");
  EXPECT_EQ(t.text("Label98"), U("100"));
  t.click("ComTuika");
  ASSERT_EQ(t.messages().size(), 1);
  EXPECT_EQ(t.messages()[0], QString::fromStdString(ItemLimitReached("KEI", 100)));
  EXPECT_FALSE(t.enabled("Option7(0)"));
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(t.dataDir()), before), std::vector<std::string>{});
}

TEST(ItemEditor, CancelReturnsToNoKind) {
  TabHarness t;
  fixtures::WriteKind(t.dataDir(), "uri", {{"山田商店", "外掛20日"}});
  t.click("Option6(0)");
  t.clickLine("List3", 0);
  t.click("ComTorikeshi");
  EXPECT_TRUE(t.lines("List3").isEmpty());
  EXPECT_EQ(t.text("Text10"), QString());
  EXPECT_EQ(t.text("Label97"), QString());
  for (const char* name : {"Option6(0)", "Option6(1)", "Option6(2)"})
    EXPECT_FALSE(t.checked(name)) << name;
  for (const char* name : {"ComTuika", "Comshusei", "ComTorikeshi", "ComTouroku", "Option7(0)", "Combo1"})
    EXPECT_FALSE(t.enabled(name)) << name;
}

}  // namespace
}  // namespace tarvelo::testing
