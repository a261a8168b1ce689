#pragma once
// Tab 3 "決算": the year-end settlement statement and its printed page.
#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "shell/main_state.h"
#include "shell/tab_page.h"

namespace tarvelo {

class SettlementTab : public TabPage {
  Q_OBJECT
 public:
  SettlementTab(MainState& state, Dialogs& dialogs, PrintSurfaceFactory printSurfaces, QWidget* parent = nullptr);

 protected:
  void build() override;

 private:
  MainState& state_;
  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
};

}  // namespace tarvelo
