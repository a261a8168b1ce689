#include "analysis/daily_grid_panel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

#include "analysis/analysis_controls_panel.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

const QColor kLightYellow(0xFF, 0xFF, 0xC0);
const QColor kDarkRed(0x80, 0x40, 0x40);
const QColor kRed(0xFF, 0x00, 0x00);

// Rows of the grid: day d has its top at 710 + 210 (d - 1); every label is 270
// high, so neighbouring rows overlap by 60 and share one border line.
constexpr double kFirstRowTop = 710;
constexpr double kRowStep = 210;
constexpr double kRowHeight = 270;
constexpr double kHeaderTop = 435;
constexpr double kTotalsTop = 7250;
constexpr double kButtonTop = 7550;

struct Column {
  double left, width;
  const char* header;      // header label and its caption
  const char* caption;
  const char* cellName;    // name of the cell array
  int firstIndex;          // index of day 1 in it
};

// The day column first, then the nine value columns in DailyColumn order.
constexpr Column kDayColumn{300, 340, "Label34", "日", "Label11", 0};
constexpr Column kValueColumns[kDailyColumns] = {
    {630, 1230, "Label25", "売上", "Label12", 0},     {1860, 1230, "Label26", "仕入", "Label13", 0},
    {3090, 1230, "Label27", "経費", "Label14", 0},    {4320, 1230, "Label28", "粗利益", "Label14", 31},
    {5550, 900, "Label29", "粗利率", "Label14", 93},  {6450, 1230, "Label30", "純利益", "Label14", 62},
    {7680, 900, "Label31", "純利率", "Label14", 124}, {8580, 1305, "Label32", "粗利累計", "Label14", 248},
    {9885, 1305, "Label33", "純利累計", "Label14", 279}};

// A bordered cell of the grid. The border is black whatever the text colour,
// so a red figure does not turn its frame red.
QLabel* Cell(QWidget* page, const QString& name, double left, double top, double width, const QFont& font,
             const QColor& background, const QColor& text, Qt::Alignment align) {
  return MakeLabel(page, name, {}, left, top, width, kRowHeight,
                   Look()
                       .withFont(font)
                       .withAlign(align)
                       .withText(text)
                       .withFill(background, Look::FillRole::Window)
                       .withBorder(Qt::black)
                       .withPadding(QMargins(0, 0, 2, 0)));
}

}  // namespace

DailyGrid BuildDailyGrid(QWidget* page) {
  DailyGrid grid;
  const QPalette system = page->palette();
  const QFont cellFont = JapaneseFont(kPGothic, 9);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

  // Headers on light yellow.
  auto header = [&](const Column& c, double top, const QFont& font) {
    MakeLabel(page, c.header, Utf8(c.caption), c.left, top, c.width, kRowHeight,
              Look()
                  .withFont(font)
                  .withAlign(Qt::AlignCenter)
                  .withText(Qt::black)
                  .withFill(kLightYellow, Look::FillRole::Window));
  };
  header(kDayColumn, 440, JapaneseFont(kPGothic, 11.25));
  for (int col = 0; col < kDailyColumns; ++col)
    header(kValueColumns[col], col == 0 ? 440 : kHeaderTop, JapaneseFont(kMincho, 11.25));

  // Day numbers, then the value cells, row by row so that each row lies over
  // the bottom edge of the row above it.
  const QFont dayFont = JapaneseFont(kPGothic, 9.75);
  for (int d = 1; d <= kDays; ++d) {
    const double top = kFirstRowTop + kRowStep * (d - 1);
    QLabel* day = Cell(page, IndexedName("Label11", d - 1), kDayColumn.left, top, kDayColumn.width, dayFont,
                       kLightYellow, Qt::black, right);
    day->setText(QString::number(d));
    for (int col = 0; col < kDailyColumns; ++col) {
      const Column& c = kValueColumns[col];
      grid.cells[d][col] = Cell(page, IndexedName(c.cellName, c.firstIndex + d - 1), c.left, top, c.width, cellFont,
                                system.color(QPalette::Base), system.color(QPalette::Text), right);
    }
  }

  // Totals row: light yellow on dark red; "計" in white.
  QLabel* sum = Cell(page, "Label24", kDayColumn.left, kTotalsTop, kDayColumn.width, cellFont, kDarkRed, Qt::white,
                     Qt::AlignCenter);
  sum->setText(Utf8("計"));
  for (int i = 0; i < 7; ++i)
    grid.totals[i] = Cell(page, QStringLiteral("Label%1").arg(15 + i), kValueColumns[i].left, kTotalsTop,
                          kValueColumns[i].width, cellFont, kDarkRed, kLightYellow, right);
  Cell(page, "Label22", kValueColumns[7].left, kTotalsTop, kValueColumns[7].width, cellFont, kDarkRed, kLightYellow,
       right);
  Cell(page, "Label23", kValueColumns[8].left, kTotalsTop, kValueColumns[8].width, cellFont, kDarkRed, kLightYellow,
       right);

  // Month buttons and "印刷".
  constexpr double kMonthLefts[12] = {300, 1123, 1946, 2769, 3592, 4415, 5238, 6061, 6884, 7707, 8530, 9360};
  grid.monthGroup = new QButtonGroup(page);
  for (int i = 0; i < 12; ++i) {
    QPushButton* b =
        MakeOptionButton(page, IndexedName("Option3", i), MonthCaption(i + 1), kMonthLefts[i], kButtonTop, 555, 315);
    grid.monthGroup->addButton(b, i);
    grid.months[i] = b;
  }
  grid.print = MakeCommandButton(page, "Command16", Utf8("印刷"), 10200, kButtonTop, 975, 315,
                                 Look().withFill(QColor(0xC0, 0xFF, 0xC0)));
  return grid;
}

void SetCellRed(QLabel* cell, bool red) {
  const QColor colour = red ? kRed : QColor(Qt::black);
  if (cell->palette().color(QPalette::WindowText) == colour) return;
  QPalette p = cell->palette();
  p.setColor(QPalette::WindowText, colour);
  cell->setPalette(p);
}

}  // namespace tarvelo
