#include "tab/tab_page.h"

#include <QShowEvent>

namespace tarvelo {

void TabPage::resetStep(ResetStep step) {
  resetSinceStart_ = true;
  if (built_) applyResetStep(step);
}

void TabPage::settingsLoaded() {
  settingsKnown_ = true;
  reportSettingsProblems();
  if (built_) showSettings();
}

void TabPage::ensureBuilt() {
  if (built_) return;
  built_ = true;
  build();
  if (settingsKnown_) showSettings();
  if (resetSinceStart_) {
    for (ResetStep step : kResetOrder) applyResetStep(step);
  }
  // Children made while the page is already on screen stay hidden until shown;
  // show those the page did not hide on purpose, as showing the page would.
  if (isVisible()) {
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const bool hiddenOnPurpose = child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden();
      if (!child->isWindow() && !hiddenOnPurpose) child->show();
    }
  }
}

void TabPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ensureBuilt();
}

}  // namespace tarvelo
