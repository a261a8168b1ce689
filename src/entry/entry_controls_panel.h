#pragma once
// The controls of the entry tab apart from the calculator and the clock, at
// their designed places (twips from the top left of the tab control, tab
// strip included), with their designed names and captions.
#include <array>

#include "ledger/kind.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tarvelo {

struct EntryControls {
  // Bottom row.
  std::array<QPushButton*, 3> kind{};  // Command1 "売上", Command2 "仕入", Command3 "経費"
  QButtonGroup* kindGroup = nullptr;   // the three kind buttons, ids 0 .. 2
  QPushButton* credit = nullptr;       // Command20 "掛処理"
  QPushButton* invoice = nullptr;      // Command10 "請求書"
  QPushButton* print = nullptr;        // Command7 "印刷"
  QPushButton* end = nullptr;          // Command8 "終了"

  // Month choice: Option1(0) .. Option1(11) in Frame1.
  QGroupBox* monthFrame = nullptr;
  std::array<QPushButton*, 12> month{};
  QButtonGroup* monthGroup = nullptr;

  QListWidget* items = nullptr;  // List1

  // Day choice: Option2(i) with the amount box Text1(i) right of it.
  std::array<QPushButton*, kDays> day{};
  QButtonGroup* dayGroup = nullptr;
  std::array<QLineEdit*, kDays> dayAmount{};

  QLabel* monthName = nullptr;   // Label4 " 5月"
  QLabel* itemName = nullptr;    // Label3
  QLabel* itemAttr = nullptr;    // Label1
  QLineEdit* withoutTax = nullptr;  // Text2 beside "税抜合計"
  QLineEdit* withTax = nullptr;     // Text3 beside "税込合計"
  QLabel* monthTotal = nullptr;  // Label91 under "総合計"
  QLabel* share = nullptr;       // Label92 under "構成比"
  QFrame* barFrame = nullptr;    // Shape1
  QFrame* bar = nullptr;         // Shape4, inside Shape1
  QLabel* guidance = nullptr;    // Label2
};

// Creates the controls as children of `page`.
EntryControls BuildEntryControls(QWidget* page);

// Width of the share bar Shape4 in twips (its height and origin stay those of
// Shape1).
void SetShareBarTwips(const EntryControls& ui, double widthTwips);

void SetAllEnabled(QButtonGroup* group, bool enabled);

}  // namespace tarvelo
