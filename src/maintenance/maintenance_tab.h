#pragma once
// Tab 4 "メンテナンス": the item editor, the invoice registration, the
// reduced rate, the user information form, the year-end rollover and the data
// backup, each a panel of its own.
#include "platform/dialogs.h"
#include "tab/main_state.h"
#include "tab/tab_page.h"

namespace tarvelo {

class BackupPanel;
class InvoiceSettingsPanel;
class ItemEditorPanel;
class ReducedRatePanel;
class RolloverPanel;
class UserInfoPanel;

class MaintenanceTab : public TabPage {
  Q_OBJECT
 public:
  MaintenanceTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;
  void applyResetStep(ResetStep step) override;
  void reportSettingsProblems() override;
  void showSettings() override;

 private:
  MainState& state_;
  Dialogs& dialogs_;
  ItemEditorPanel* items_ = nullptr;
  UserInfoPanel* userInfo_ = nullptr;
  InvoiceSettingsPanel* invoice_ = nullptr;
  ReducedRatePanel* reducedRate_ = nullptr;
  RolloverPanel* rollover_ = nullptr;
  BackupPanel* backup_ = nullptr;
};

}  // namespace tarvelo
