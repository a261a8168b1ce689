/*
 * Builds the calculator group box and connects its boxes to a Calculator bound to the entry tab's
 * shared figures. The box holds ten rows, each with two figure boxes and a result label, plus a
 * total label and the "AC" and "OK" buttons, all placed in twips. Any edit of a first box re-reads
 * all ten first figures. Any edit of a second box recomputes every line and copies the texts to
 * the labels. "OK" only re-emits okClicked, and the listener of that signal does the posting.
 */
#include "entry/calculator_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include "entry/entry_state.h"
#include "platform/controls.h"
#include "platform/fonts.h"

namespace tarvelo {

namespace {

const QColor kFigureText(0xff, 0xff, 0xc0);
const QColor kFigureBackground(0x00, 0x4d, 0x1a);
const QColor kFigureBorder(0x00, 0x2b, 0x0e);
const QColor kResultBackground(0x7a, 0x2e, 0x14);

// A figure box, light yellow on dark green within a thin border: Enter moves
// the focus on as Tab would, and is not typed.
class FigureEdit : public QLineEdit {
 public:
  explicit FigureEdit(QWidget* parent) : QLineEdit(parent) {
    // The Qt frame is turned off because paintEvent draws its own one-pixel border.
    setFrame(false);
    // The border, and one pixel more at each side.
    setTextMargins(2, 1, 2, 1);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kFigureBackground);
    colours.setColor(QPalette::Text, kFigureText);
    // Selected text is shown inverted, background colour on text colour.
    colours.setColor(QPalette::Highlight, kFigureText);
    colours.setColor(QPalette::HighlightedText, kFigureBackground);
    setPalette(colours);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // Both the main Return key and the keypad Enter move the focus. Accepting and returning
      // keeps QLineEdit from handling the key.
      focusNextChild();
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

  void paintEvent(QPaintEvent* e) override {
    QLineEdit::paintEvent(e);
    QPainter painter(this);
    painter.setPen(kFigureBorder);
    // Shrunk by one pixel so the right and bottom edges of the one-pixel pen fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// Frame-relative layout in twips: three columns, ten lines 270 twips apart.
// The result column is the widest: it holds "999,999,999".
constexpr double kFirstX = 60, kSecondX = 690, kResultX = 1680;
// The columns span 60–675, 690–1665 and 1680–2835, leaving 15-twip gaps; 2835 plus the 60 margin
// gives the frame's width of 2895.
constexpr double kFirstW = 615, kSecondW = 975, kResultW = 1155;
constexpr double kLineTop = 300, kLineStep = 270, kLineH = 250;

Calculator::Texts TextsOf(const std::array<QLineEdit*, kCalcLines>& boxes) {
  Calculator::Texts texts;
  // The full text of each box, including any full-width digits, is passed on for FigureValue to
  // read.
  for (int i = 0; i < kCalcLines; ++i) texts[i] = boxes[i]->text().toStdString();
  return texts;
}

}  // namespace

CalculatorControls BuildCalculatorControls(QWidget* frame) {
  CalculatorControls ui;
  const Look figure = Look().withFont(JapaneseFont(kPGothic, 9)).withAlign(Qt::AlignRight | Qt::AlignVCenter);
  // A result, white on dark red.
  const Look result = Look()
                          .withAlign(Qt::AlignRight | Qt::AlignVCenter)
                          .withText(Qt::white)
                          .withFill(kResultBackground)
                          .withPadding(QMargins(1, 0, 1, 0));

  QWidget* previous = nullptr;
  for (int i = 0; i < kCalcLines; ++i) {
    const double y = kLineTop + i * kLineStep;
    ui.first[i] = MakeBox<FigureEdit>(frame, IndexedName("Text4", i), kFirstX, y, kFirstW, kLineH, figure);
    ui.second[i] = MakeBox<FigureEdit>(frame, IndexedName("Text5", i), kSecondX, y, kSecondW, kLineH, figure);
    ui.line[i] = MakeLabel(frame, IndexedName("Label7", i), {}, kResultX, y, kResultW, kLineH, result);

    // Tab order: Text4(0), Text5(0), Text4(1), ... Text5(9).
    if (previous) QWidget::setTabOrder(previous, ui.first[i]);
    QWidget::setTabOrder(ui.first[i], ui.second[i]);
    previous = ui.second[i];
  }

  // 300 + 10 × 270 + 40 = 3040, which is 60 twips below the last line; the buttons start 10 twips
  // higher, at 3030.
  const double bottom = kLineTop + kCalcLines * kLineStep + 40;
  ui.total = MakeLabel(frame, "Label8", {}, kResultX, bottom, kResultW, 330, result);
  ui.ac = MakeCommandButton(frame, "Command4", "AC", kFirstX, bottom - 10, kFirstW, 350);
  ui.ok = MakeCommandButton(frame, "Command5", "OK", kSecondX, bottom - 10, kSecondW, 350);
  // The entry tab enables both buttons through acButton and okButton once an item or a day is
  // chosen.
  ui.ac->setEnabled(false);
  ui.ok->setEnabled(false);
  // Both buttons follow Text5(9) in the tab order.
  QWidget::setTabOrder(previous, ui.ac);
  QWidget::setTabOrder(ui.ac, ui.ok);
  return ui;
}

CalculatorPanel::CalculatorPanel(CalculatorFigures& figures, QWidget* parent)
    : QGroupBox(QString::fromUtf8("検算電卓"), parent),
      calc_(figures.CalcFactor1, figures.CalcFactor2, figures.CalcLineAmount, figures.CalcValue) {
  setObjectName(QStringLiteral("Frame2"));
  ui_ = BuildCalculatorControls(this);
  for (int i = 0; i < kCalcLines; ++i) {
    // textChanged also fires when the program changes the text, so clear() triggers these handlers
    // too.
    connect(ui_.first[i], &QLineEdit::textChanged, this, &CalculatorPanel::firstFigureChanged);
    connect(ui_.second[i], &QLineEdit::textChanged, this, &CalculatorPanel::secondFigureChanged);
  }
  connect(ui_.ac, &QPushButton::clicked, this, &CalculatorPanel::clear);
  connect(ui_.ok, &QPushButton::clicked, this, &CalculatorPanel::okClicked);
}

void CalculatorPanel::firstFigureChanged() { calc_.setFirstFigures(TextsOf(ui_.first)); }

void CalculatorPanel::secondFigureChanged() {
  // Every recompute reads all ten second boxes, not only the one that changed.
  const Calculator::Display shown = calc_.recompute(TextsOf(ui_.second));
  for (int i = 0; i < kCalcLines; ++i) ui_.line[i]->setText(QString::fromStdString(shown.lineText[i]));
  ui_.total->setText(QString::fromStdString(shown.totalText));
}

void CalculatorPanel::clear() {
  // Line by line, each emptied box counting as a change like typing.
  for (int i = 0; i < kCalcLines; ++i) {
    // Emptying a box only emits a change if it held text, so a recompute may not run. The labels
    // are therefore emptied directly. A recompute over empty boxes would also show "0" as the
    // total, not an empty label.
    ui_.first[i]->clear();
    ui_.second[i]->clear();
    ui_.line[i]->clear();
  }
  ui_.total->clear();
  focusFirstFigure();
}

// The focus reason is OtherFocusReason because the program sets the focus, not a key or a click.
void CalculatorPanel::focusFirstFigure() { ui_.first[0]->setFocus(Qt::OtherFocusReason); }

}  // namespace tarvelo
