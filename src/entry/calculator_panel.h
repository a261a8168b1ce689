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

  QPushButton* acButton() const { return ac_; }
  QPushButton* okButton() const { return ok_; }

 signals:
  // "OK" was clicked.
  void okClicked();

 private:
  void firstFigureChanged();
  void secondFigureChanged();

  Calculator calc_;
  std::array<QLineEdit*, kCalcLines> first_{};
  std::array<QLineEdit*, kCalcLines> second_{};
  std::array<QLabel*, kCalcLines> line_{};
  QLabel* total_ = nullptr;
  QPushButton* ac_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tarvelo
