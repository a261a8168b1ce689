/*
 * Lays out the credit tab's controls at fixed coordinates: the item list and kind buttons on the
 * left, a month table on the right, a totals panel below it, and the opening balance and print
 * controls along the bottom. Small helpers turn a column and row index into a position and apply
 * one of a few cell styles, so every table cell follows from the constants above them.
 * BuildCreditControls creates each control as a child of the page, keeps its pointer in
 * CreditControls and disables three controls before returning.
 */
#include "credit/credit_controls_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// Every text on the page uses the same face; only size and weight vary.
QFont PageFont(double pointSize, bool bold = false) { return JapaneseFont(kPGothic, pointSize, bold); }

// Captions of the table rows as the form has them (January with a half-width
// digit, the other months full-width).
constexpr const char* kMonthCaptions[kTableRows] = {"前年12月", "1月",   "２月",   "３月",   "４月",
                                                    "５月",     "６月",  "７月",   "８月",   "９月",
                                                    "１０月",   "１１月", "１２月", "合計"};

// The table: a month column and four amount columns.
constexpr double kTableX = 3480;
// The month column is 1170 wide and each of the four amount columns 1650.
constexpr double kMonthW = 1170;
constexpr double kValueW = 1650;
constexpr double kHeadingY = 900;
constexpr double kHeadingH = 330;
// Rows start directly under the headings: 900 + 330 = 1230.
constexpr double kRowY = 1230;
constexpr double kRowH = 315;
constexpr double kTotalGap = 60;  // the total row stands a little apart

// Column c from 1 up sits after the month column and c - 1 amount columns, e.g. column 3 at 3480 +
// 1170 + 2 × 1650 = 7950.
double ColumnX(int column) { return column == 0 ? kTableX : kTableX + kMonthW + (column - 1) * kValueW; }
// Row r sits at 1230 + r × 315, e.g. row 2 at 1860; only the total row adds the 60 gap.
double RowY(int row) { return kRowY + row * kRowH + (row == kTotalRow ? kTotalGap : 0); }

// A cell's colours, its border and the room right of its text in pixels.
struct CellStyle {
  QColor background;
  QColor text;
  QColor border;
  // Applied as a right margin, so right-aligned figures keep off the border; 0 for centred cells.
  int rightPadding;
};
const CellStyle kHeadingStyle{QColor(0xdd, 0xe6, 0xf2), QColor(0x1d, 0x2f, 0x4d), QColor(0x8a, 0x9b, 0xb5), 0};
const CellStyle kMonthStyle{QColor(0xee, 0xf2, 0xf7), Qt::black, QColor(0xb5, 0xc0, 0xd0), 0};
// Only the amount styles carry padding; the heading, month and total-caption styles centre their
// text.
const CellStyle kValueStyle{Qt::white, Qt::black, QColor(0xb5, 0xc0, 0xd0), 4};
const CellStyle kTotalStyle{QColor(0xff, 0xf6, 0xd5), Qt::black, QColor(0xb5, 0xa4, 0x6a), 4};
// The two total-row styles share one border colour, different from the other styles'.
const CellStyle kTotalCaptionStyle{QColor(0xf3, 0xe7, 0xb8), Qt::black, QColor(0xb5, 0xa4, 0x6a), 0};

// Every cell is centred vertically whatever horizontal alignment is passed; fill, text colour,
// border and padding all come from the style.
QLabel* Cell(QWidget* page, const QString& name, const QString& text, double x, double y, double w, double h,
             Qt::Alignment align, const CellStyle& style, const QFont& font) {
  return MakeLabel(page, name, text, x, y, w, h,
                   Look()
                       .withFont(font)
                       .withAlign(align | Qt::AlignVCenter)
                       .withText(style.text)
                       .withFill(style.background)
                       .withBorder(style.border)
                       .withPadding(QMargins(0, 0, style.rightPadding, 0)));
}

// Column 0 takes the month width, the others the amount width; headings are bold at 10 points.
QLabel* Heading(QWidget* page, const char* name, const char* text, int column) {
  return Cell(page, Utf8(name), Utf8(text), ColumnX(column), kHeadingY, column == 0 ? kMonthW : kValueW, kHeadingH,
              Qt::AlignHCenter, kHeadingStyle, PageFont(10, true));
}

// Created empty, for the figures to be set later; the total row also gets bold text.
QLabel* ValueCell(QWidget* page, const QString& name, int column, int row) {
  const bool total = row == kTotalRow;
  return Cell(page, name, {}, ColumnX(column), RowY(row), kValueW, kRowH, Qt::AlignRight,
              total ? kTotalStyle : kValueStyle, PageFont(10, total));
}

// The totals panel: three pairs of caption and value in each of two rows.
constexpr double kTotalsX = 4860;
// The second row starts 30 below the first: 5970 + 330 = 6300, then 6330.
constexpr double kTotalsY[] = {5970, 6330};
constexpr double kTotalsCaptionW = 900;
constexpr double kTotalsValueW = 1200;
// Each pair spans 900 + 1200 = 2100, and pairs step by 2160 with the gap.
constexpr double kTotalsPairW = kTotalsCaptionW + kTotalsValueW;
constexpr double kTotalsGap = 60;
constexpr double kTotalsH = 330;

QLabel* TotalsPair(QWidget* page, const char* captionName, const char* caption, const char* valueName, int row,
                   int pair) {
  // E.g. pair 2 starts at 4860 + 2 × 2160 = 9180.
  const double x = kTotalsX + pair * (kTotalsPairW + kTotalsGap);
  const double y = kTotalsY[row];
  // The caption label's pointer is not kept; only the value label is returned for the caller to
  // fill.
  Cell(page, Utf8(captionName), Utf8(caption), x, y, kTotalsCaptionW, kTotalsH, Qt::AlignHCenter, kHeadingStyle,
       PageFont(10));
  return Cell(page, Utf8(valueName), {}, x + kTotalsCaptionW, y, kTotalsValueW, kTotalsH, Qt::AlignRight,
              kValueStyle, PageFont(10));
}

}  // namespace

CreditControls BuildCreditControls(QWidget* page) {
  CreditControls ui;

  // Left: the item list, the prompt and the kind buttons below it.
  ui.items = MakeList(page, "List8", 240, 480, 2895, 4920, Look().withFont(PageFont(10)));
  ui.prompt = MakeLabel(page, "Label129", Utf8("種別を下のボタンから選んでください"), 240, 5460, 3180, 420,
                        Look()
                            .withFont(PageFont(9))
                            .withAlign(Qt::AlignLeft | Qt::AlignVCenter)
                            .withText(QColor(0xc0, 0x00, 0x00)));

  constexpr const char* kKindNames[] = {"Command24", "Command25", "Command26"};
  constexpr const char* kKindCaptions[] = {"売上", "仕入", "経費"};
  // The buttons stand at 240, 1230 and 2220, 915 wide with 75 between, their tops level with the
  // first totals row.
  for (int i = 0; i < 3; ++i) {
    ui.kind[i] = MakeCommandButton(page, kKindNames[i], Utf8(kKindCaptions[i]), 240 + i * 990, kTotalsY[0], 915, 450,
                                   Look().withFont(PageFont(11, true)));
  }

  // Right: the chosen item over the table.
  ui.itemName = MakeLabel(page, "Label101", {}, kTableX, 480, 7800, 360,
                          Look().withFont(PageFont(13, true)).withAlign(Qt::AlignLeft | Qt::AlignVCenter));

  ui.monthHeading = Heading(page, "Label115", "月", 0);
  // The amount headings start with the sales wording, as before any choice.
  ui.amountHeading = Heading(page, "Label116", "売上金額", 1);
  ui.receivedHeading = Heading(page, "Label117", "入金金額", 2);
  ui.balanceHeading = Heading(page, "Label118", "売掛残", 3);
  ui.runningHeading = Heading(page, "Label128", "累計売掛残", 4);

  for (int row = 0; row < kTableRows; ++row) {
    const bool total = row == kTotalRow;
    // The total row's caption takes the total-caption style and bold font, like the rest of that
    // row.
    ui.monthCaption[row] = Cell(page, IndexedName("Label105", row), Utf8(kMonthCaptions[row]), ColumnX(0), RowY(row),
                                kMonthW, kRowH, Qt::AlignHCenter, total ? kTotalCaptionStyle : kMonthStyle,
                                PageFont(10, total));
    ui.amount[row] = ValueCell(page, IndexedName("Label106", row), 1, row);
    ui.received[row] = ValueCell(page, IndexedName("Label107", row), 2, row);
    // The total cell of the month balances is element 27 of its array.
    ui.balance[row] = ValueCell(page, IndexedName("Label108", total ? 27 : row), 3, row);
    ui.running[row] = ValueCell(page, IndexedName("Label130", row), 4, row);
  }

  // Below the table: the totals of all credit items.
  ui.showTotals = MakeCommandButton(page, "Command22", Utf8("合計表示"), kTableX, kTotalsY[0], 1170,
                                    kTotalsY[1] + kTotalsH - kTotalsY[0]);
  ui.salesAmount = TotalsPair(page, "Label119", "売掛合計", "Label102", 0, 0);
  ui.salesReceived = TotalsPair(page, "Label120", "入金合計", "Label103", 0, 1);
  ui.salesOpen = TotalsPair(page, "Label121", "売掛残", "Label104", 0, 2);
  ui.payAmount = TotalsPair(page, "Label122", "買掛合計", "Label109", 1, 0);
  ui.payPaid = TotalsPair(page, "Label123", "支払合計", "Label110", 1, 1);
  ui.payOpen = TotalsPair(page, "Label124", "買掛残", "Label111", 1, 2);

  // The previous-year balance and the window print along the bottom.
  ui.changeOpening = MakeCommandButton(page, "Command13", Utf8("前年残変更"), kTableX, 7440, 1170, 350);
  // The box stands 60 right of the 1170-wide button beside it.
  ui.openingBalance = MakeBox(page, "Text12", kTableX + 1230, 7440, 1800, 350,
                              Look().withFont(PageFont(11)).withAlign(Qt::AlignRight | Qt::AlignVCenter));
  ui.print = MakeCommandButton(page, "Command21", Utf8("印　刷"), 10080, 7440, 975, 350);

  // Created disabled, matching the state before any item is chosen.
  ui.changeOpening->setEnabled(false);
  ui.openingBalance->setEnabled(false);
  ui.print->setEnabled(false);
  return ui;
}

}  // namespace tarvelo
