#pragma once
// The controls of the window "収支内訳書" at their places (twips from the top
// left of the window): the 収支計算 lines on the left, the settings on the
// right (the two figures typed for the form, the heading of each item, the
// expense headings of the user's own), the commands at the top.
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tarvelo {

class ItemChoiceList;

// The designed client size of the window, in twips.
inline constexpr double kIncomeStatementWindowWidth = 12000;
inline constexpr double kIncomeStatementWindowHeight = 10560;

struct IncomeStatementControls {
  QLabel* heading = nullptr;         // ShushiTitle "2026年分 収支内訳書（一般用）"
  QPlainTextEdit* lines = nullptr;   // ShushiLines: the form's lines and figures
  QLineEdit* householdUse = nullptr;             // ShushiKaji: 家事消費
  QLineEdit* familyEmployeeDeduction = nullptr;  // ShushiSenju: 専従者控除
  ItemChoiceList* items = nullptr;   // ShushiItemsArea with ShushiItems(i): the heading of each item
  QLineEdit* newHeading = nullptr;   // ShushiNewHeading
  QPushButton* addHeading = nullptr;  // ShushiAddHeading "追加"
  QLabel* freeRows = nullptr;        // ShushiFreeRows: how many headings of their own the user may still add
  QPushButton* save = nullptr;       // ShushiSave "登録"
  QPushButton* print = nullptr;      // ShushiPrint "印刷"
  QPushButton* exportJournal = nullptr;  // ShushiExport "会計ソフト用ファイル"
};

// Creates the controls as children of `window`.
IncomeStatementControls BuildIncomeStatementControls(QWidget* window);

}  // namespace tarvelo
