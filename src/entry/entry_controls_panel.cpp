#include "entry/entry_controls_panel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "entry/item_figures.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// "１日" .. "３１日": the day number in full-width digits.
QString DayCaption(int day) { return FullWidthDigits(day) + Utf8("日"); }

// A label that shows a value: plain for the headings of the chosen item, or
// a sunken white field for the month's figures.
Look ValueLook(Qt::Alignment align, double pointSize) {
  return Look().withFont(JapaneseFont(kPGothic, pointSize)).withAlign(align | Qt::AlignVCenter);
}
QLabel* Field(QWidget* page, const char* name, double x, double y, double w, double h) {
  QLabel* field = MakeLabel(page, name, {}, x, y, w, h,
                            ValueLook(Qt::AlignRight, 11).withText(Qt::black).withFill(Qt::white).withSunkenFrame());
  field->setIndent(2);
  return field;
}

// Amount boxes show figures only; they are not typed into.
QLineEdit* ShowOnly(QLineEdit* box) {
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}
const Look kAmountLook = Look().withAlign(Qt::AlignRight | Qt::AlignVCenter);

// A day or month button: disabled until a kind is chosen.
QPushButton* Disabled(QPushButton* button) {
  button->setEnabled(false);
  return button;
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
  ui.kind[0] = MakeCommandButton(page, "Command1", Utf8("売上"), 3960, kRowY, kW, kH);
  ui.kind[1] = MakeCommandButton(page, "Command2", Utf8("仕入"), 4920, kRowY, kW, kH);
  ui.kind[2] = MakeCommandButton(page, "Command3", Utf8("経費"), 5880, kRowY, kW, kH);
  ui.kindGroup = new QButtonGroup(page);
  ui.kindGroup->setExclusive(false);
  for (int i = 0; i < 3; ++i) ui.kindGroup->addButton(ui.kind[i], i);
  ui.credit = MakeCommandButton(page, "Command20", Utf8("掛処理"), 7200, kRowY, kW, kH);
  ui.invoice = MakeCommandButton(page, "Command10", Utf8("請求書"), 8160, kRowY, kW, kH);
  ui.print = MakeCommandButton(page, "Command7", Utf8("印刷"), 9360, kRowY, kW, kH);
  ui.end = MakeCommandButton(page, "Command8", Utf8("終了"), 10320, kRowY, kW, kH);
  ui.credit->setEnabled(false);
  ui.invoice->setEnabled(false);

  // Item list, top left.
  ui.items = MakeList(page, "List1", 240, 480, 2895, 3435, Look().withFont(JapaneseFont(kPGothic, 10)));

  // The chosen month, item and attribute along the top.
  ui.monthName = MakeLabel(page, "Label4", {}, 3360, 480, 720, 300, ValueLook(Qt::AlignLeft, 11));
  ui.itemName = MakeLabel(page, "Label3", {}, 4140, 480, 2940, 300, ValueLook(Qt::AlignLeft, 11));
  ui.itemAttr = MakeLabel(page, "Label1", {}, 7140, 480, 1440, 300, ValueLook(Qt::AlignLeft, 11));

  // Days with their amounts.
  ui.dayGroup = new QButtonGroup(page);
  for (int i = 0; i < kDays; ++i) {
    const int column = i < 10 ? 0 : i < 20 ? 1 : 2;
    const int rowInColumn = i - column * 10;
    const double x = kDayColumnX[column];
    const double y = kDayTop + rowInColumn * kDayStep;
    ui.day[i] = Disabled(MakeOptionButton(page, IndexedName("Option2", i), DayCaption(i + 1), x, y,
                                          kDayButtonW, kDayH));
    ui.dayGroup->addButton(ui.day[i], i);
    ui.dayAmount[i] = ShowOnly(MakeBox(page, IndexedName("Text1", i), x + kDayButtonW + kAmountGap, y,
                                       kAmountW, kDayH, kAmountLook));
  }

  // Share bar with its caption, share and month total.
  MakeLabel(page, "Label93", Utf8("構成比グラフ"), kBarX, 4040, 1800, 255);
  ui.barFrame = MakeFrame(page, "Shape1", kBarX, kBarY, kShareBarTwips, kBarH,
                          Look().withFill(Qt::white).withBorder(Qt::black));
  ui.bar = MakeFrame(page, "Shape4", kBarX, kBarY, 0, kBarH,
                     Look().withFill(QColor(0x2e, 0x6f, 0xc0)).withBorder(Qt::black));
  SetShareBarTwips(ui, 0);

  MakeLabel(page, "Label96", Utf8("構成比"), 4140, 4680, 1200, 255);
  ui.share = Field(page, "Label92", 4140, 4950, 1500, 330);
  MakeLabel(page, "Label95", Utf8("総合計"), 6000, 4680, 1200, 255);
  ui.monthTotal = Field(page, "Label91", 6000, 4950, 2400, 330);

  const Look totalCaption = Look().withAlign(Qt::AlignRight | Qt::AlignVCenter);
  const Look totalBox = Look(kAmountLook).withFont(JapaneseFont(kPGothic, 11));
  MakeLabel(page, "Label9", Utf8("税抜合計"), 8880, 4300, 900, 300, totalCaption);
  ui.withoutTax = ShowOnly(MakeBox(page, "Text2", 9840, 4280, 1500, 330, totalBox));
  MakeLabel(page, "Label10", Utf8("税込合計"), 8880, 4660, 900, 300, totalCaption);
  ui.withTax = ShowOnly(MakeBox(page, "Text3", 9840, 4640, 1500, 330, totalBox));

  // Months: two rows of six in Frame1.
  ui.monthFrame = MakeControl<QGroupBox>(page, "Frame1", 4200, 5520, 6735, 1395);
  ui.monthFrame->setTitle(Utf8("入力月の選択"));
  ui.monthGroup = new QButtonGroup(page);
  for (int i = 0; i < 12; ++i) {
    const double x = 180 + (i % 6) * 1065;
    const double y = i < 6 ? 330 : 840;
    ui.month[i] = Disabled(MakeOptionButton(ui.monthFrame, IndexedName("Option1", i),
                                            QString::number(i + 1) + Utf8("月"), x, y, 960, 420));
    ui.monthGroup->addButton(ui.month[i], i);
  }

  // Guidance line in red.
  ui.guidance = MakeLabel(page, "Label2", {}, 3960, 7080, 7380, 300, ValueLook(Qt::AlignLeft, 10).withText(Qt::red));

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
