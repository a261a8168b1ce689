/*
 * Places the controls of the income-statement window at fixed twip positions: the lines view in
 * the left column and the settings in the right one. It returns pointers to them in
 * IncomeStatementControls. Local helpers make the shapes that recur: a one-line caption, a wrapped
 * two-line note, and a figure box with its caption before it and a 円 label after it. No signals
 * are connected here. The tab order, set last, moves focus through the settings before the
 * commands and the lines.
 */
#include "settlement/income_statement_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <iterator>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"
#include "settlement/item_choice_list.h"

namespace tarvelo {

namespace {

// The lines take the left-hand column, the settings the right-hand one.
constexpr double kLinesLeft = 240;
// The left column ends at 5640, leaving 240 before the settings at 5880; the settings end at
// 11760, inside the window width of 12000.
constexpr double kLinesWidth = 5400;
constexpr double kSettingsLeft = 5880;
constexpr double kSettingsWidth = 5880;
// The figure box spans 8280 .. 10080, and its 円 label starts 60 twips later, at 10140.
constexpr double kFigureBoxLeft = 8280;
constexpr double kFigureBoxWidth = 1800;

// The figures in a face whose half-width characters are exactly half as wide
// as the others, so that the column of figures stays in line.
Look FiguresLook() { return Look().withFont(JapaneseFont(kGothic, 9)); }

// Captions and single-line labels read left to right, centred in their height.
Look LeftText() { return Look().withAlign(Qt::AlignLeft | Qt::AlignVCenter); }

QLabel* Caption(QWidget* parent, const char* name, const char* text, double x, double y, double width) {
  // Every caption is 300 twips high.
  return MakeLabel(parent, name, Utf8(text), x, y, width, 300, LeftText());
}

// A note of two lines under or beside the controls it explains.
QLabel* Note(QWidget* parent, const char* name, const char* text, double x, double y, double width) {
  // 480 twips give room for two lines; top alignment and word wrap let the text break onto the
  // second line.
  QLabel* note = MakeLabel(parent, name, Utf8(text), x, y, width, 480, Look().withAlign(Qt::AlignLeft | Qt::AlignTop));
  note->setWordWrap(true);
  return note;
}

// A figure typed for the form, with its words before it and 円 after it.
QLineEdit* FigureBox(QWidget* window, const char* name, const char* captionName, const char* words, double y) {
  // The caption stops 120 twips short of the box: 8280 - 5880 - 120 gives a width of 2280.
  // Starting 15 lower keeps its text level with the box's text.
  Caption(window, captionName, words, kSettingsLeft, y + 15, kFigureBoxLeft - kSettingsLeft - 120);
  auto* box = MakeBox(window, name, kFigureBoxLeft, y, kFigureBoxWidth, 330,
                      Look().withAlign(Qt::AlignRight | Qt::AlignVCenter));
  // The label's name is the box's name followed by Yen, so ShushiKaji gets ShushiKajiYen.
  MakeLabel(window, QStringLiteral("%1Yen").arg(QLatin1String(name)), Utf8("円"), kFigureBoxLeft + kFigureBoxWidth + 60,
            y + 15, 300, 300, LeftText());
  return box;
}

}  // namespace

IncomeStatementControls BuildIncomeStatementControls(QWidget* window) {
  IncomeStatementControls ui;
  // Left empty here; the window fills in the title with the year.
  ui.heading = MakeLabel(window, QStringLiteral("ShushiTitle"), {}, 240, 120, 6600, 360,
                         Look().withFont(HeadingFont()));
  ui.exportJournal =
      MakeCommandButton(window, QStringLiteral("ShushiExport"), Utf8("会計ソフト用ファイル"), 7560, 90, 2520, 420);
  ui.print = MakeCommandButton(window, QStringLiteral("ShushiPrint"), Utf8("印刷"), 10320, 90, 1440, 420);

  Caption(window, "ShushiLinesCaption", "収支計算（1月～12月の税込の金額）", kLinesLeft, 600, kLinesWidth);
  // The lines view runs from 900 to 9900, leaving room for the stock note at 9960.
  ui.lines = MakeTextView(window, QStringLiteral("ShushiLines"), kLinesLeft, 900, kLinesWidth, 9000, FiguresLook());
  Note(window, "ShushiStockNote", "期首・期末商品棚卸高は、「決算」タブの期首・期末棚卸額の欄の金額です。", kLinesLeft,
       9960, kLinesWidth);

  // The two figure boxes are 390 twips apart, with the item captions below them at 1440.
  ui.householdUse = FigureBox(window, "ShushiKaji", "ShushiKajiCaption", "家事消費（自家消費した商品）", 600);
  ui.familyEmployeeDeduction = FigureBox(window, "ShushiSenju", "ShushiSenjuCaption", "専従者控除", 990);

  Caption(window, "ShushiItemsCaption", "項目ごとの科目（収支内訳書のどの欄に集計するか）", kSettingsLeft, 1440,
          kSettingsWidth);
  ui.items = new ItemChoiceList(window, QStringLiteral("ShushiItemsArea"), QStringLiteral("ShushiItems"),
                                {kSettingsLeft, 1740, kSettingsWidth, 5940});

  Caption(window, "ShushiNewHeadingCaption", "自分で名前をつける経費の科目を追加（10文字まで）", kSettingsLeft, 7800,
          kSettingsWidth);
  ui.newHeading = MakeBox(window, QStringLiteral("ShushiNewHeading"), kSettingsLeft, 8100, 3600, 330);
  ui.addHeading =
      MakeCommandButton(window, QStringLiteral("ShushiAddHeading"), Utf8("追加"), kSettingsLeft + 3720, 8100, 1200, 330);
  ui.freeRows = MakeLabel(window, QStringLiteral("ShushiFreeRows"), {}, kSettingsLeft, 8520, kSettingsWidth, 300,
                          LeftText());

  Note(window, "ShushiSaveNote", "選んだ科目と金額は「登録」で保存され、左の計算に使われます。", kSettingsLeft, 9090,
       4200);
  ui.save = MakeCommandButton(window, QStringLiteral("ShushiSave"), Utf8("登録"), 10320, 9060, 1440, 420);

  // The settings in the order they are made, then the commands and the figures.
  QWidget* const order[] = {ui.householdUse, ui.familyEmployeeDeduction, ui.items->area(), ui.newHeading,
                            ui.addHeading,   ui.save,                    ui.print,          ui.exportJournal,
                            ui.lines};
  // Chains each control to the next, so Tab goes householdUse, familyEmployeeDeduction and on
  // through the list to lines.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return ui;
}

}  // namespace tarvelo
