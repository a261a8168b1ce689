#pragma once
// Tab 1 "日計損益": the daily profit and loss of a month.
#include "platform/dialogs.h"
#include "shell/main_state.h"
#include "shell/tab_page.h"

class QPushButton;

namespace tarvelo {

class DailyProfitTab : public TabPage {
  Q_OBJECT
 public:
  DailyProfitTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;

 private:
  MainState& state_;
  Dialogs& dialogs_;
  QPushButton* command16_ = nullptr;  // "印刷"
};

}  // namespace tarvelo
