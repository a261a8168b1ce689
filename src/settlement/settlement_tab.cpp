#include "settlement/settlement_tab.h"

#include <utility>

namespace tarvelo {

SettlementTab::SettlementTab(MainState& state, Dialogs& dialogs, PrintSurfaceFactory printSurfaces, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs), printSurfaces_(std::move(printSurfaces)) {}

void SettlementTab::build() {}

}  // namespace tarvelo
