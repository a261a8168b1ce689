#include "settlement/settlement_tab.h"

namespace tarvelo {

SettlementTab::SettlementTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

}  // namespace tarvelo
