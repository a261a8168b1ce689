#include "maintenance/maintenance_tab.h"

#include <QDir>

#include "maintenance/backup_panel.h"
#include "maintenance/invoice_settings_panel.h"
#include "maintenance/item_editor_panel.h"
#include "maintenance/reduced_rate_panel.h"
#include "maintenance/rollover_panel.h"
#include "maintenance/user_info_panel.h"
#include "platform/twips.h"

namespace tarvelo {

MaintenanceTab::MaintenanceTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void MaintenanceTab::build() {
  items_ = new ItemEditorPanel(state_.settings, dialogs_, this);
  userInfo_ = new UserInfoPanel(state_.settings, dialogs_, this);
  invoice_ = new InvoiceSettingsPanel(state_.settings, dialogs_, this);
  reducedRate_ = new ReducedRatePanel(state_.settings, dialogs_, this);
  rollover_ = new RolloverPanel(state_.settings, dialogs_, this);
  backup_ = new BackupPanel(dialogs_, this);

  // Two columns below the tab strip: items, the invoice registration, the
  // reduced rate and the rollover on the left, the user information and the
  // backup on the right.
  PlaceTwips(items_, 120, 480, 5520, 4500);
  PlaceTwips(invoice_, 120, 5040, 5520, 1020);
  PlaceTwips(reducedRate_, 120, 6120, 5520, 780);
  PlaceTwips(rollover_, 120, 6960, 5520, 840);
  PlaceTwips(userInfo_, 5760, 480, 5640, 4020);
  PlaceTwips(backup_, 5760, 4560, 5640, 3240);

  connect(rollover_, &RolloverPanel::endProgramRequested, this, &TabPage::endProgramRequested);
  connect(backup_, &BackupPanel::endProgramRequested, this, &TabPage::endProgramRequested);
}

void MaintenanceTab::applyResetStep(ResetStep step) {
  if (step == ResetStep::InventoryAndBackupStatus) backup_->clearStatus();
  if (step == ResetStep::InvoiceCreditAndBackupTarget) backup_->disableDestination();
}

void MaintenanceTab::reportSettingsProblems() {
  // Once, as the main window opens: until the registration is saved again the
  // invoices go out without it; until the reduced rates are saved again every
  // item counts at the standard rate.
  for (const std::string* problem : {&state_.settings.invoice.problem, &state_.settings.reduced.problem})
    if (!problem->empty()) dialogs_.message(QString::fromStdString(*problem), Buttons::Ok, Icon::Warning);
}

void MaintenanceTab::showSettings() {
  userInfo_->showSettings();
  invoice_->showSettings();
  reducedRate_->showSettings();
  // The backup's source list starts in the program's folder, beside the
  // year folders.
  if (!state_.AppDir().empty()) backup_->openSourceFolder(QString::fromStdString(state_.AppDir()));
}

}  // namespace tarvelo
