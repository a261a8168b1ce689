#include "analysis/trend_tab.h"

#include <QPushButton>

#include "platform/push_button.h"

namespace tarvelo {

TrendTab::TrendTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void TrendTab::build() {
  command9_ = MakeCommandButton(this, QStringLiteral("Command9"), QString::fromUtf8("印　　刷"), 10080, 7440, 923, 338);
  SetButtonColour(command9_, QColor(0xC0, 0xC0, 0xC0));
  connect(command9_, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

}  // namespace tarvelo
