#pragma once
// Tab 2 "年間推移": the yearly trend of an item or a kind as a bar graph.
#include "platform/dialogs.h"
#include "shell/main_state.h"
#include "shell/tab_page.h"

class QPushButton;

namespace tarvelo {

class TrendTab : public TabPage {
  Q_OBJECT
 public:
  TrendTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;

 private:
  MainState& state_;
  Dialogs& dialogs_;
  QPushButton* command9_ = nullptr;  // "印　　刷"
};

}  // namespace tarvelo
