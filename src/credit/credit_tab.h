#pragma once
// Tab 5 "掛管理  ": receivables and payables of credit items.
#include "platform/dialogs.h"
#include "shell/main_state.h"
#include "shell/tab_page.h"

class QPushButton;

namespace tarvelo {

class CreditTab : public TabPage {
  Q_OBJECT
 public:
  CreditTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;
  void applyResetStep(int step) override;

 private:
  MainState& state_;
  Dialogs& dialogs_;
  QPushButton* command21_ = nullptr;  // "印　刷", usable once an item is shown
};

}  // namespace tarvelo
