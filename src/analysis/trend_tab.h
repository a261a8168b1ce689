#pragma once
// Tab 2 "年間推移": the yearly trend of an item or a whole kind as a bar graph
// with its key figures. A kind is chosen with Option4, an item in List2; the
// kind total is drawn by Command11.
#include <array>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "tab/main_state.h"
#include "tab/tab_page.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarvelo {

class TrendPicture;
struct KeyFigureTexts;

class TrendTab : public TabPage {
  Q_OBJECT
 public:
  TrendTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;
  // Disables the kind total, clears the picture, empties the key figures,
  // unselects the kinds and empties the list.
  void applyResetStep(ResetStep step) override;

 private:
  void chooseKind(int kindIndex);
  void drawItem();
  void drawKindTotal();
  // Loads the year of the chosen kind; false (after a message) when a file
  // of it is damaged.
  bool loadYear(bool* anyFileRead);
  void showKeyFigures(const KeyFigureTexts& texts);
  void emptyKeyFigures();
  void warn(const QString& prompt);

  MainState& state_;
  Dialogs& dialogs_;

  TrendPicture* picture_ = nullptr;   // Picture1
  QListWidget* items_ = nullptr;            // List2
  // Label44 working days, Label43 total, Label40 highest, Label41 lowest,
  // Label42 average.
  QLabel* workingDays_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* highest_ = nullptr;
  QLabel* lowest_ = nullptr;
  QLabel* average_ = nullptr;
  QLabel* hint_ = nullptr;                  // Label36
  QPushButton* kindTotal_ = nullptr;        // Command11
  std::array<QPushButton*, 3> kinds_{};     // Option4(0..2)
  QButtonGroup* kindGroup_ = nullptr;
  QPushButton* print_ = nullptr;            // Command9 "印　　刷"

  // The kind chosen on this tab (0 sales, 1 purchases, 2 expenses; -1 none
  // yet) and the attributes of the items it listed.
  int kindIndex_ = -1;
  std::vector<std::string> listedAttrs_;
};

}  // namespace tarvelo
