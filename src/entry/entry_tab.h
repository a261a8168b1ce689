#pragma once
// Placeholder until the page is built.
#include "platform/dialogs.h"
#include "shell/main_state.h"
#include "shell/tab_page.h"

namespace tarvelo {

class EntryTab : public TabPage {
  Q_OBJECT
 public:
  EntryTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr)
      : TabPage(parent), state_(state), dialogs_(dialogs) {}

 private:
  MainState& state_;
  Dialogs& dialogs_;
};

}  // namespace tarvelo
