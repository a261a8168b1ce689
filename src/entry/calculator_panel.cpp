#include "entry/calculator_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include "entry/entry_state.h"
#include "platform/fonts.h"
#include "platform/looks.h"
#include "platform/twips.h"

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
    setFrame(false);
    // The border, and one pixel more at each side.
    setTextMargins(2, 1, 2, 1);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kFigureBackground);
    colours.setColor(QPalette::Text, kFigureText);
    colours.setColor(QPalette::Highlight, kFigureText);
    colours.setColor(QPalette::HighlightedText, kFigureBackground);
    setPalette(colours);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// A result, white on dark red.
QLabel* ResultLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  SetColours(label, kResultBackground, Qt::white);
  label->setContentsMargins(1, 0, 1, 0);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Frame-relative layout in twips: three columns, ten lines 270 twips apart.
// The result column is the widest: it holds "999,999,999".
constexpr double kFirstX = 60, kSecondX = 690, kResultX = 1680;
constexpr double kFirstW = 615, kSecondW = 975, kResultW = 1155;
constexpr double kLineTop = 300, kLineStep = 270, kLineH = 250;

Calculator::Texts TextsOf(const std::array<QLineEdit*, kCalcLines>& boxes) {
  Calculator::Texts texts;
  for (int i = 0; i < kCalcLines; ++i) texts[i] = boxes[i]->text().toStdString();
  return texts;
}

}  // namespace

CalculatorPanel::CalculatorPanel(CalculatorFigures& figures, QWidget* parent)
    : QGroupBox(QString::fromUtf8("検算電卓"), parent),
      calc_(figures.CalcFactor1, figures.CalcFactor2, figures.CalcLineAmount, figures.CalcValue) {
  setObjectName(QStringLiteral("Frame2"));
  const QFont figureFont = JapaneseFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9);

  QWidget* previous = nullptr;
  for (int i = 0; i < kCalcLines; ++i) {
    const double y = kLineTop + i * kLineStep;
    first_[i] = new FigureEdit(this);
    first_[i]->setObjectName(QStringLiteral("Text4(%1)").arg(i));
    second_[i] = new FigureEdit(this);
    second_[i]->setObjectName(QStringLiteral("Text5(%1)").arg(i));
    for (QLineEdit* box : {first_[i], second_[i]}) {
      box->setFont(figureFont);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    PlaceTwips(first_[i], kFirstX, y, kFirstW, kLineH);
    PlaceTwips(second_[i], kSecondX, y, kSecondW, kLineH);

    line_[i] = ResultLabel(this);
    line_[i]->setObjectName(QStringLiteral("Label7(%1)").arg(i));
    PlaceTwips(line_[i], kResultX, y, kResultW, kLineH);

    // Tab order: Text4(0), Text5(0), Text4(1), ... Text5(9).
    if (previous) setTabOrder(previous, first_[i]);
    setTabOrder(first_[i], second_[i]);
    previous = second_[i];

    connect(first_[i], &QLineEdit::textChanged, this, &CalculatorPanel::firstFigureChanged);
    connect(second_[i], &QLineEdit::textChanged, this, &CalculatorPanel::secondFigureChanged);
  }

  const double bottom = kLineTop + kCalcLines * kLineStep + 40;
  total_ = ResultLabel(this);
  total_->setObjectName(QStringLiteral("Label8"));
  PlaceTwips(total_, kResultX, bottom, kResultW, 330);

  ac_ = new QPushButton(QStringLiteral("AC"), this);
  ac_->setObjectName(QStringLiteral("Command4"));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("Command5"));
  for (QPushButton* b : {ac_, ok_}) {
    b->setAutoDefault(false);
    b->setEnabled(false);
  }
  PlaceTwips(ac_, kFirstX, bottom - 10, kFirstW, 350);
  PlaceTwips(ok_, kSecondX, bottom - 10, kSecondW, 350);
  setTabOrder(previous, ac_);
  setTabOrder(ac_, ok_);

  connect(ac_, &QPushButton::clicked, this, &CalculatorPanel::clear);
  connect(ok_, &QPushButton::clicked, this, &CalculatorPanel::okClicked);
}

void CalculatorPanel::firstFigureChanged() { calc_.setFirstFigures(TextsOf(first_)); }

void CalculatorPanel::secondFigureChanged() {
  const Calculator::Display shown = calc_.recompute(TextsOf(second_));
  for (int i = 0; i < kCalcLines; ++i) line_[i]->setText(QString::fromStdString(shown.lineText[i]));
  total_->setText(QString::fromStdString(shown.totalText));
}

void CalculatorPanel::clear() {
  // Line by line, each emptied box counting as a change like typing.
  for (int i = 0; i < kCalcLines; ++i) {
    first_[i]->clear();
    second_[i]->clear();
    line_[i]->clear();
  }
  total_->clear();
  focusFirstFigure();
}

void CalculatorPanel::focusFirstFigure() { first_[0]->setFocus(Qt::OtherFocusReason); }

}  // namespace tarvelo
