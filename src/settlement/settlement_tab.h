#pragma once
// Tab 3 "決算": the year-end settlement statement and its printed page.
// "表　示" reads the twelve month files of each kind and shows the month
// grid, the year totals and margins, the tax due and the ranked items; the
// user then confirms the opening and the closing inventory with Enter, and
// "決算印刷" prints the statement with what the tab shows. Beside the tab
// captions, "消費税" and "収支内訳書" open the windows of the year for the
// tax office.
#include <QPointer>

#include "core/tax_messages.h"
#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "platform/save_file_chooser.h"
#include "settlement/consumption_tax_window.h"
#include "settlement/income_statement_window.h"
#include "settlement/settlement_controls_panel.h"
#include "settlement/statement.h"
#include "tab/main_state.h"
#include "tab/tab_page.h"

namespace tarvelo {

class SettlementTab : public TabPage {
  Q_OBJECT
 public:
  // `chooseFile` asks where the journal for the accountant goes; none: the
  // system's save dialog.
  SettlementTab(MainState& state, Dialogs& dialogs, PrintSurfaceFactory printSurfaces,
                SaveFileChooser chooseFile = {}, QWidget* parent = nullptr);

 protected:
  void build() override;
  void applyResetStep(ResetStep step) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void display();
  void enterOpeningInventory();
  void enterClosingInventory();
  void printStatement();
  // "消費税": opens the window of the year's consumption tax, or raises the
  // open one with the books read afresh.
  void openConsumptionTax();
  // "収支内訳書": opens the window of the income statement form's figures, or
  // raises the open one with the books read afresh.
  void openIncomeStatement();
  // The business year of the year folder; 0 after a message when its name
  // does not give one.
  int businessYear(YearWindow window);

  // The pre-tax profit from the two boxes as they stand, shown in Label79.
  // False (after a message, with nothing changed) when a figure is too large.
  bool confirmInventory(QLineEdit* box);
  void emptyDisplay();
  // A Tab key stroke for the window, taking effect after the running handler.
  void queueTab();

  MainState& state_;
  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
  SettlementControls ui_;

  // The settlement state of the last display.
  Statement statement_;
  Currency PreTaxProfit;

  SaveFileChooser chooseFile_;

  QPointer<ConsumptionTaxWindow> consumptionTax_;    // null while closed
  QPointer<IncomeStatementWindow> incomeStatement_;  // null while closed
};

}  // namespace tarvelo
