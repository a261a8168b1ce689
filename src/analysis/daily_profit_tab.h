#pragma once
// Tab 1 "日計損益": the daily profit and loss of a month, chosen with the
// twelve month buttons, and "印刷" for a print of the window.
#include "analysis/daily_grid_panel.h"
#include "platform/dialogs.h"
#include "tab/main_state.h"
#include "tab/tab_page.h"

namespace tarvelo {

class DailyProfitTab : public TabPage {
  Q_OBJECT
 public:
  DailyProfitTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;
  // Empties the grid and the totals; unselects the months.
  void applyResetStep(ResetStep step) override;

 private:
  void chooseMonth(int monthIndex);
  void emptyTable();

  MainState& state_;
  Dialogs& dialogs_;
  DailyGrid grid_;
};

}  // namespace tarvelo
