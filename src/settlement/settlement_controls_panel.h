#pragma once
// The controls of the settlement tab at their designed places (twips from
// the top left of the tab control, tab strip included), with their designed
// names, captions, fonts and colours.
#include <array>

#include "settlement/statement.h"
#include "settlement/statement_screen.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tarvelo {

struct SettlementControls {
  QPushButton* show = nullptr;   // Command12 "表　示" / "再表示"
  QPushButton* print = nullptr;  // Command15 "決算印刷"
  // ComShohizei "消費税": the window of the year's consumption tax, in the free
  // space right of the tab captions (the page covers the whole tab control).
  QPushButton* consumptionTax = nullptr;
  // ComShushi "収支内訳書": the window of the income statement form's figures,
  // beside ComShohizei.
  QPushButton* incomeStatement = nullptr;

  // Label59 .. Label67, element month - 1: the month grid by column.
  std::array<std::array<QLabel*, kStatementMonths>, kGridColumns> grid{};
  // Label68 .. Label76, by label number - 68.
  std::array<QLabel*, 9> totals{};

  QLineEdit* opening = nullptr;   // Text6
  QLineEdit* closing = nullptr;   // Text7
  QLabel* preTaxProfit = nullptr; // Label79
  QLabel* taxDue = nullptr;       // Label80
  QLabel* prompt = nullptr;       // Label100

  // List5, List6, List7: ranked items of sales, purchases, expenses.
  std::array<QListWidget*, kStatementKinds> lists{};
};

// Creates the controls as children of `page`, in focus order Command12,
// Command15, Text6, Text7.
SettlementControls BuildSettlementControls(QWidget* page);

}  // namespace tarvelo
