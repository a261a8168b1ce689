#pragma once
// Tab 5 "掛管理  ": the receivable or payable table of one item by month with
// its running balance, the year's totals of all credit items, and the
// opening balance carried from the previous year.
#include <QString>

#include "credit/credit_controls_panel.h"
#include "credit/credit_table.h"
#include "credit/opening_balance.h"
#include "platform/dialogs.h"
#include "tab/main_state.h"
#include "tab/tab_page.h"

namespace tarvelo {

class CreditTab : public TabPage {
  Q_OBJECT
 public:
  CreditTab(MainState& state, Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void build() override;
  // With the table emptied no item is shown any more, so an opening balance
  // has nothing to apply to until an item is chosen again.
  void applyResetStep(ResetStep step) override;

 private:
  // Handlers of the user's commands.
  void chooseKind(int kindIndex);
  void chooseItem();
  void showTotals();
  void startOpeningEntry();
  void storeOpeningBalance();

  // Reads the shown item's thirteen files and shows its table; after a
  // failure the table is empty and no item is shown.
  bool loadAndShowItem();
  void showTable(const CreditTable& table);
  void emptyTable();
  void emptyTotals();
  void clearList();
  void forgetShownItem();
  // The previous December's file of the shown item's kind, named with what
  // it is: 前年12月の売上のデータファイル「M-0uri.DAT」.
  std::string openingFileTitle() const;

  void warn(const QString& prompt);

  MainState& state_;
  Dialogs& dialogs_;
  CreditControls ui_;

  std::string listedKind_;  // kind code of the items in List8
  CreditItem shownItem_;    // the item whose table is shown; row 0 when none
  CreditTable shownTable_;  // its figures
};

}  // namespace tarvelo
