#pragma once
// The controls of the credit tab at their designed places (twips from the
// top left of the tab control, tab strip included), with their designed
// names, captions, fonts and colours.
#include <array>

#include "ledger/kind.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tarvelo {

// Rows of the table: the previous December, January .. December, the total.
inline constexpr int kTableRows = kMonths + 1;
inline constexpr int kTotalRow = kMonths;

struct CreditControls {
  // Choice of kind and item.
  std::array<QPushButton*, 3> kind{};  // Command24 "売上", Command25 "仕入", Command26 "経費"
  QListWidget* items = nullptr;        // List8
  QLabel* itemName = nullptr;          // Label101
  QLabel* prompt = nullptr;            // Label129

  // Column headings Label115 "月", Label116, Label117, Label118, Label128.
  QLabel* monthHeading = nullptr;
  QLabel* amountHeading = nullptr;
  QLabel* receivedHeading = nullptr;
  QLabel* balanceHeading = nullptr;
  QLabel* runningHeading = nullptr;

  // The 14 rows: Label105 month captions, Label106 amounts, Label107
  // received or paid, Label108 month balances (the total cell is
  // Label108(27)), Label130 running balances.
  std::array<QLabel*, kTableRows> monthCaption{};
  std::array<QLabel*, kTableRows> amount{};
  std::array<QLabel*, kTableRows> received{};
  std::array<QLabel*, kTableRows> balance{};
  std::array<QLabel*, kTableRows> running{};

  // Totals of all credit items.
  QPushButton* showTotals = nullptr;  // Command22 "合計表示"
  QLabel* salesAmount = nullptr;      // Label102 beside "売掛合計"
  QLabel* salesReceived = nullptr;    // Label103 beside "入金合計"
  QLabel* salesOpen = nullptr;        // Label104 beside "売掛残"
  QLabel* payAmount = nullptr;        // Label109 beside "買掛合計"
  QLabel* payPaid = nullptr;          // Label110 beside "支払合計"
  QLabel* payOpen = nullptr;          // Label111 beside "買掛残"

  // Previous-year balance and the window print.
  QPushButton* changeOpening = nullptr;  // Command13 "前年残変更"
  QLineEdit* openingBalance = nullptr;   // Text12
  QPushButton* print = nullptr;          // Command21 "印　刷"
};

// Creates the controls as children of `page`, in their state before any
// choice: empty list and table, headings of sales, Command13, Command21 and
// Text12 disabled.
CreditControls BuildCreditControls(QWidget* page);

}  // namespace tarvelo
