#include "credit/credit_tab.h"

#include <QPushButton>

#include "platform/push_button.h"

namespace tarvelo {

CreditTab::CreditTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void CreditTab::build() {
  command21_ = MakeCommandButton(this, QStringLiteral("Command21"), QString::fromUtf8("印　刷"), 10080, 7440, 975, 350);
  command21_->setEnabled(false);
  connect(command21_, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

void CreditTab::applyResetStep(int step) {
  if (step == 2) command21_->setEnabled(false);
}

}  // namespace tarvelo
