#pragma once
// The verification calculator 検算電卓 (Frame2): ten lines of first figure
// Text4(i) x second figure Text5(i) = Label7(i), the total Label8, "AC" and
// "OK". It keeps the entry tab's CalcFactor1, CalcFactor2, CalcLineAmount
// and CalcValue up to date; the posting itself belongs to the entry tab.
#include <QGroupBox>
#include <array>

#include "entry/calculator.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

struct CalculatorFigures;

// The controls of the calculator, frame-relative.
struct CalculatorControls {
  std::array<QLineEdit*, kCalcLines> first{};   // Text4(i)
  std::array<QLineEdit*, kCalcLines> second{};  // Text5(i)
  std::array<QLabel*, kCalcLines> line{};       // Label7(i)
  QLabel* total = nullptr;                      // Label8
  QPushButton* ac = nullptr;                    // Command4 "AC"
  QPushButton* ok = nullptr;                    // Command5 "OK"
};

// Creates the controls in `frame`, in focus order Text4(0), Text5(0),
// Text4(1), ... Text5(9), "AC", "OK"; the two buttons disabled.
CalculatorControls BuildCalculatorControls(QWidget* frame);

class CalculatorPanel : public QGroupBox {
  Q_OBJECT
 public:
  CalculatorPanel(CalculatorFigures& figures, QWidget* parent);

  // Empties every line and the total (as "AC" does) and puts the focus on
  // the first figure of the first line.
  void clear();
  void focusFirstFigure();

  // False when the shown total could not be computed (a figure, a product or
  // the total beyond the range of amounts).
  bool totalInRange() const { return calc_.totalInRange(); }

  QPushButton* acButton() const { return ui_.ac; }
  QPushButton* okButton() const { return ui_.ok; }

 signals:
  // "OK" was clicked.
  void okClicked();

 private:
  void firstFigureChanged();
  void secondFigureChanged();

  Calculator calc_;
  CalculatorControls ui_;
};

}  // namespace tarvelo
