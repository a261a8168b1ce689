#pragma once
// The controls of the yearly trend tab at their designed places: the graph
// surface, the item list, the five key figures with their captions, the kind
// total, the three kind buttons and "印　　刷".
#include <array>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tarvelo {

class TrendPicture;

struct TrendControls {
  TrendPicture* picture = nullptr;  // Picture1
  QListWidget* items = nullptr;     // List2
  // The key figures.
  QLabel* workingDays = nullptr;  // Label44
  QLabel* total = nullptr;        // Label43
  QLabel* highest = nullptr;      // Label40
  QLabel* lowest = nullptr;       // Label41
  QLabel* average = nullptr;      // Label42
  QLabel* hint = nullptr;         // Label36
  QPushButton* kindTotal = nullptr;     // Command11 "合計", disabled
  std::array<QPushButton*, 3> kinds{};  // Option4(0..2) sales, purchases, expenses
  QButtonGroup* kindGroup = nullptr;    // the kind buttons, ids 0 .. 2
  QPushButton* print = nullptr;         // Command9 "印　　刷"
};

// Creates the controls as children of `page`.
TrendControls BuildTrendControls(QWidget* page);

}  // namespace tarvelo
