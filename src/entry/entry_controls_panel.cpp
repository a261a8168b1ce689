#include "entry/entry_controls_panel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "entry/item_figures.h"
#include "platform/fonts.h"
#include "platform/looks.h"
#include "platform/push_button.h"
#include "platform/twips.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// The Japanese screen font of the page, larger for the figures the user reads
// most (the chosen item, the totals).
QFont PageFont(double pointSize) { return JapaneseFont(Utf8("ＭＳ Ｐゴシック"), pointSize); }

// "１日" .. "３１日": the day number in full-width digits.
QString DayCaption(int day) { return FullWidthDigits(day) + Utf8("日"); }

QPushButton* Button(QWidget* page, const char* name, const char* caption, double x, double y, double w, double h) {
  auto* b = new QPushButton(Utf8(caption), page);
  b->setObjectName(Utf8(name));
  b->setAutoDefault(false);
  PlaceTwips(b, x, y, w, h);
  return b;
}

QLabel* Caption(QWidget* page, const char* name, const char* text, double x, double y, double w, double h) {
  auto* l = new QLabel(Utf8(text), page);
  l->setObjectName(Utf8(name));
  PlaceTwips(l, x, y, w, h);
  return l;
}

// A label that shows a value: sunken white field, or plain for the headings of
// the chosen item.
QLabel* ValueLabel(QWidget* page, const char* name, double x, double y, double w, double h,
                   Qt::Alignment align, double pointSize, bool field) {
  auto* l = new QLabel(page);
  l->setObjectName(Utf8(name));
  l->setAlignment(align | Qt::AlignVCenter);
  l->setFont(PageFont(pointSize));
  if (field) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    SetColours(l, Qt::white, Qt::black);
    l->setIndent(2);
  }
  PlaceTwips(l, x, y, w, h);
  return l;
}

// Amount boxes show figures only; they are not typed into.
QLineEdit* AmountBox(QWidget* page, const QString& name, double x, double y, double w, double h) {
  auto* t = new QLineEdit(page);
  t->setObjectName(name);
  t->setReadOnly(true);
  t->setFocusPolicy(Qt::NoFocus);
  t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlaceTwips(t, x, y, w, h);
  return t;
}

// A day or month button: disabled until a kind is chosen.
QPushButton* OptionButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                          double w, double h) {
  QPushButton* b = MakeOptionButton(parent, name, caption, x, y, w, h);
  b->setEnabled(false);
  return b;
}

// Day buttons: three columns (days 1-10, 11-20, 21-31), 300 twips apart.
constexpr double kDayColumnX[] = {4140, 6660, 9120};
constexpr double kDayTop = 860;
constexpr double kDayStep = 300;
constexpr double kDayButtonW = 660;
constexpr double kDayH = 285;
constexpr double kAmountGap = 30;
constexpr double kAmountW = 1530;

// Shape1, the frame of the share bar.
constexpr double kBarX = 4140;
constexpr double kBarY = 4320;
constexpr double kBarH = 255;

}  // namespace

EntryControls BuildEntryControls(QWidget* page) {
  EntryControls ui;

  // Bottom row of commands, each 855 x 350 at y 7440.
  constexpr double kRowY = 7440, kW = 855, kH = 350;
  ui.kind[0] = Button(page, "Command1", "売上", 3960, kRowY, kW, kH);
  ui.kind[1] = Button(page, "Command2", "仕入", 4920, kRowY, kW, kH);
  ui.kind[2] = Button(page, "Command3", "経費", 5880, kRowY, kW, kH);
  ui.kindGroup = new QButtonGroup(page);
  ui.kindGroup->setExclusive(false);
  for (int i = 0; i < 3; ++i) ui.kindGroup->addButton(ui.kind[i], i);
  ui.credit = Button(page, "Command20", "掛処理", 7200, kRowY, kW, kH);
  ui.invoice = Button(page, "Command10", "請求書", 8160, kRowY, kW, kH);
  ui.print = Button(page, "Command7", "印刷", 9360, kRowY, kW, kH);
  ui.end = Button(page, "Command8", "終了", 10320, kRowY, kW, kH);
  ui.credit->setEnabled(false);
  ui.invoice->setEnabled(false);

  // Item list, top left.
  ui.items = new QListWidget(page);
  ui.items->setObjectName(QStringLiteral("List1"));
  ui.items->setSelectionMode(QAbstractItemView::SingleSelection);
  ui.items->setFont(PageFont(10));
  PlaceTwips(ui.items, 240, 480, 2895, 3435);

  // The chosen month, item and attribute along the top.
  ui.monthName = ValueLabel(page, "Label4", 3360, 480, 720, 300, Qt::AlignLeft, 11, false);
  ui.itemName = ValueLabel(page, "Label3", 4140, 480, 2940, 300, Qt::AlignLeft, 11, false);
  ui.itemAttr = ValueLabel(page, "Label1", 7140, 480, 1440, 300, Qt::AlignLeft, 11, false);

  // Days with their amounts.
  ui.dayGroup = new QButtonGroup(page);
  for (int i = 0; i < kDays; ++i) {
    const int column = i < 10 ? 0 : i < 20 ? 1 : 2;
    const int rowInColumn = i - column * 10;
    const double x = kDayColumnX[column];
    const double y = kDayTop + rowInColumn * kDayStep;
    ui.day[i] = OptionButton(page, QStringLiteral("Option2(%1)").arg(i), DayCaption(i + 1), x, y, kDayButtonW, kDayH);
    ui.dayGroup->addButton(ui.day[i], i);
    ui.dayAmount[i] = AmountBox(page, QStringLiteral("Text1(%1)").arg(i), x + kDayButtonW + kAmountGap, y, kAmountW, kDayH);
  }

  // Share bar with its caption, share and month total.
  Caption(page, "Label93", "構成比グラフ", kBarX, 4040, 1800, 255);
  ui.barFrame = new QFrame(page);
  ui.barFrame->setObjectName(QStringLiteral("Shape1"));
  SetFrameLook(ui.barFrame, Qt::black, Qt::white);
  PlaceTwips(ui.barFrame, kBarX, kBarY, kShareBarTwips, kBarH);
  ui.bar = new QFrame(page);
  ui.bar->setObjectName(QStringLiteral("Shape4"));
  SetFrameLook(ui.bar, Qt::black, QColor(0x2e, 0x6f, 0xc0));
  SetShareBarTwips(ui, 0);

  Caption(page, "Label96", "構成比", 4140, 4680, 1200, 255);
  ui.share = ValueLabel(page, "Label92", 4140, 4950, 1500, 330, Qt::AlignRight, 11, true);
  Caption(page, "Label95", "総合計", 6000, 4680, 1200, 255);
  ui.monthTotal = ValueLabel(page, "Label91", 6000, 4950, 2400, 330, Qt::AlignRight, 11, true);

  Caption(page, "Label9", "税抜合計", 8880, 4300, 900, 300)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ui.withoutTax = AmountBox(page, QStringLiteral("Text2"), 9840, 4280, 1500, 330);
  Caption(page, "Label10", "税込合計", 8880, 4660, 900, 300)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ui.withTax = AmountBox(page, QStringLiteral("Text3"), 9840, 4640, 1500, 330);
  ui.withoutTax->setFont(PageFont(11));
  ui.withTax->setFont(PageFont(11));

  // Months: two rows of six in Frame1.
  ui.monthFrame = new QGroupBox(Utf8("入力月の選択"), page);
  ui.monthFrame->setObjectName(QStringLiteral("Frame1"));
  PlaceTwips(ui.monthFrame, 4200, 5520, 6735, 1395);
  ui.monthGroup = new QButtonGroup(page);
  for (int i = 0; i < 12; ++i) {
    const double x = 180 + (i % 6) * 1065;
    const double y = i < 6 ? 330 : 840;
    ui.month[i] = OptionButton(ui.monthFrame, QStringLiteral("Option1(%1)").arg(i),
                               QString::number(i + 1) + Utf8("月"), x, y, 960, 420);
    ui.monthGroup->addButton(ui.month[i], i);
  }

  // Guidance line in red.
  ui.guidance = ValueLabel(page, "Label2", 3960, 7080, 7380, 300, Qt::AlignLeft, 10, false);
  SetTextColour(ui.guidance, Qt::red);

  return ui;
}

void SetShareBarTwips(const EntryControls& ui, double widthTwips) {
  const QRect frame = TwipsRect(kBarX, kBarY, kShareBarTwips, kBarH);
  const int width = TwipsToPixels(widthTwips);
  ui.bar->setGeometry(frame.x(), frame.y(), width, frame.height());
  ui.bar->setVisible(width > 0);
}

void SetAllEnabled(QButtonGroup* group, bool enabled) {
  for (QAbstractButton* b : group->buttons()) b->setEnabled(enabled);
}

}  // namespace tarvelo
