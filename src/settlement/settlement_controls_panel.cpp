#include "settlement/settlement_controls_panel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"
#include "platform/whole_rows.h"

namespace tarvelo {

namespace {

QString LabelName(int number) { return QStringLiteral("Label%1").arg(number); }

// Designed colours.
const QColor kHeaderYellow(0xff, 0xff, 0xc0);
const QColor kMonthGreen(0xc0, 0xff, 0xc0);
const QColor kCellOrange(0xff, 0xe0, 0xc0);
const QColor kTotalPink(0xff, 0xc0, 0xc0);
const QColor kBoxCyan(0xc0, 0xff, 0xff);
// A thin grey border makes the grid of cells readable.
const QColor kCellBorder(0xa0, 0xa0, 0xa0);

// The grid: left and width of each column after the month number, as
// Label59 .. Label67 (and their headers and totals) stand.
struct Column {
  double left;
  double width;
};
constexpr Column kColumns[kGridColumns] = {{735, 1215}, {1950, 1215}, {3165, 1215}, {4380, 1215}, {5595, 900},
                                           {6495, 1215}, {7710, 900},  {8620, 1215}, {9840, 1215}};
constexpr double kMonthLeft = 360, kMonthWidth = 375;
constexpr double kHeaderTop = 615;
constexpr double kFirstRowTop = 915;
constexpr double kRowHeight = 300;
constexpr double kTotalTop = 4515;

// A caption, or a cell when it has a background colour.
QLabel* Label(QWidget* page, const QString& name, const QString& text, double x, double y, double w, double h,
              const char* family, double points, Qt::Alignment align, const QColor& background = QColor()) {
  Look look = Look().withFont(JapaneseFont(family, points)).withAlign(align | Qt::AlignVCenter);
  if (background.isValid())
    look.withText(Qt::black).withFill(background).withBorder(kCellBorder).withPadding(QMargins(2, 0, 2, 0));
  return MakeLabel(page, name, text, x, y, w, h, look);
}

QLineEdit* InventoryBox(QWidget* page, const char* name, double y, const char* toolTip) {
  QLineEdit* box = MakeBox(page, name, 1800, y, 1320, 315,
                           Look()
                               .withFont(JapaneseFont(kPGothic, 11.25))
                               .withAlign(Qt::AlignRight | Qt::AlignVCenter)
                               .withText(Qt::black)
                               .withFill(kBoxCyan));
  box->setToolTip(Utf8(toolTip));
  return box;
}

}  // namespace

SettlementControls BuildSettlementControls(QWidget* page) {
  SettlementControls ui;

  // Commands and inventory boxes first: their order of creation is the focus order.
  ui.show = MakeCommandButton(page, "Command12", Utf8("表　示"), 480, 7320, 1118, 345);
  ui.print = MakeCommandButton(page, "Command15", Utf8("決算印刷"), 2040, 7320, 1118, 345);
  ui.print->setEnabled(false);

  // The frame of the inventory block lies under its captions and boxes.
  MakeFrame(page, "Shape2", 420, 5160, 2865, 1905, Look().withBorder(Qt::black));

  ui.opening = InventoryBox(page, "Text6", 5280, "期首棚卸し額を入力してください");
  ui.closing = InventoryBox(page, "Text7", 5720, "期末棚卸し額を入力してください");
  QWidget::setTabOrder(ui.show, ui.print);
  QWidget::setTabOrder(ui.print, ui.opening);
  QWidget::setTabOrder(ui.opening, ui.closing);

  const char* const captions[] = {"期首棚卸額", "期末棚卸額", "税引前利益", "消費税額"};
  for (int i = 0; i < 4; ++i) {
    Label(page, LabelName(81 + i), Utf8(captions[i]), 540, 5280 + 440 * i, 1170, 270, kPMincho,
          11.25, Qt::AlignLeft);
  }
  ui.preTaxProfit = Label(page, "Label79", {}, 1800, 6160, 1320, 315, kPGothic, 11.25, Qt::AlignRight, kBoxCyan);
  ui.taxDue = Label(page, "Label80", {}, 1800, 6600, 1320, 315, kPGothic, 11.25, Qt::AlignRight, kBoxCyan);

  // Headers of the month grid.
  Label(page, "Label48", Utf8("月"), kMonthLeft, kHeaderTop, kMonthWidth, kRowHeight, kGothic, 11.25,
        Qt::AlignHCenter, kHeaderYellow);
  const int headerNumbers[kGridColumns] = {49, 57, 56, 55, 54, 53, 52, 51, 50};
  const char* const headers[kGridColumns] = {"売上", "仕入", "経費", "粗利益", "粗利率", "純利益", "純利率", "粗利累計", "純利累計"};
  for (int c = 0; c < kGridColumns; ++c) {
    Label(page, LabelName(headerNumbers[c]), Utf8(headers[c]), kColumns[c].left, kHeaderTop,
          kColumns[c].width, kRowHeight, kGothic, 11.25, Qt::AlignHCenter, kHeaderYellow);
  }

  // Month numbers and the cells of each month.
  for (int i = 0; i < kStatementMonths; ++i) {
    const double top = kFirstRowTop + kRowHeight * i;
    Label(page, IndexedName("Label78", i), QString::number(i + 1), kMonthLeft, top, kMonthWidth, kRowHeight,
          kPGothic, 11.25, Qt::AlignRight, kMonthGreen);
    for (int c = 0; c < kGridColumns; ++c) {
      ui.grid[c][i] = Label(page, IndexedName(LabelName(59 + c), i), {}, kColumns[c].left, top, kColumns[c].width,
                            kRowHeight, kPGothic, 9.75, Qt::AlignRight, kCellOrange);
    }
  }

  // The total row: Label68 .. Label76 under their columns (net profit 74
  // stands before net margin 73).
  Label(page, IndexedName("Label58", 12), Utf8("計"), kMonthLeft, kTotalTop, kMonthWidth, kRowHeight, kPMincho, 10.5,
        Qt::AlignHCenter, kMonthGreen);
  const int totalColumn[9] = {0, 1, 2, 3, 4, 6, 5, 7, 8};  // by label number - 68
  for (int t = 0; t < 9; ++t) {
    const Column column = kColumns[totalColumn[t]];
    const double points = (t == 4 || t == 5) ? 9 : 9.75;  // Label72, Label73: the margins
    ui.totals[t] = Label(page, LabelName(68 + t), {}, column.left, kTotalTop, column.width,
                         kRowHeight, kPGothic, points, Qt::AlignRight, kTotalPink);
  }

  // The three ranked lists with their captions.
  const char* const listCaptions[] = {"売上項目", "仕入項目", "経費項目"};
  const int listCaptionNumbers[] = {77, 88, 99};
  const double captionLeft[] = {3720, 6360, 9000};
  const double listLeft[] = {3480, 6120, 8760};
  const char* const listNames[] = {"List5", "List6", "List7"};
  for (int k = 0; k < kStatementKinds; ++k) {
    // The caption's lower part lies under the list: its text keeps to the top.
    MakeLabel(page, LabelName(listCaptionNumbers[k]), Utf8(listCaptions[k]), captionLeft[k], 4920, 1815, 375,
              Look().withFont(JapaneseFont(kPMincho, 11.25)).withAlign(Qt::AlignHCenter | Qt::AlignTop));
    // Half-width characters of one width, so the amounts line up.
    ui.lists[k] =
        MakeList(page, listNames[k], listLeft[k], 5160, 2295, 2400, Look().withFont(JapaneseFont(kGothic, 9.75)));
    WholeRows::Keep(ui.lists[k]);
  }
  QWidget::setTabOrder(ui.closing, ui.lists[0]);
  QWidget::setTabOrder(ui.lists[0], ui.lists[1]);
  QWidget::setTabOrder(ui.lists[1], ui.lists[2]);

  ui.consumptionTax = MakeCommandButton(page, "ComShohizei", Utf8("消費税"), 8160, 45, 1560, 330);
  QWidget::setTabOrder(ui.lists[2], ui.consumptionTax);
  ui.incomeStatement = MakeCommandButton(page, "ComShushi", Utf8("収支内訳書"), 9840, 45, 1560, 330);
  QWidget::setTabOrder(ui.consumptionTax, ui.incomeStatement);

  ui.prompt = MakeLabel(page, "Label100", {}, 3720, 7640, 7335, 210,
                        Look()
                            .withFont(JapaneseFont(kPMincho, 11.25))
                            .withAlign(Qt::AlignLeft | Qt::AlignVCenter)
                            .withText(Qt::red));
  return ui;
}

}  // namespace tarvelo
