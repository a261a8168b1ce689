#include "analysis/daily_profit_tab.h"

#include <QPushButton>

#include "platform/push_button.h"

namespace tarvelo {

DailyProfitTab::DailyProfitTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void DailyProfitTab::build() {
  command16_ = MakeCommandButton(this, QStringLiteral("Command16"), QString::fromUtf8("印刷"), 10200, 7550, 975, 315);
  SetButtonColour(command16_, QColor(0xC0, 0xFF, 0xC0));
  connect(command16_, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

}  // namespace tarvelo
