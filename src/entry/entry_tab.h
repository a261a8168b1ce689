#pragma once
// The entry tab "入力" (tab 0): the choice of kind, month, item and day, the
// item's day amounts, totals and share, the verification calculator with its
// posting, the credit settlement mode "掛処理", the invoice button, the clock
// and the tab's "印刷" and "終了".
#include <QString>

#include "entry/entry_controls_panel.h"
#include "entry/entry_state.h"
#include "entry/item_figures.h"
#include "entry/posting.h"
#include "ledger/day_sums.h"
#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "tab/main_state.h"
#include "tab/tab_page.h"

class QDateTime;

namespace tarvelo {

class CalculatorPanel;
class ClockPanel;

class EntryTab : public TabPage {
  Q_OBJECT
 public:
  EntryTab(MainState& state, Dialogs& dialogs, PrintSurfaceFactory printSurfaces, QWidget* parent = nullptr);

  // Shows `now` in the clock (Timer1 does so every 100 ms).
  void showClock(const QDateTime& now);

  // What the tab remembers between clicks (for tests to look at and set up).
  EntryState& entryState() { return entry_; }

 protected:
  void build() override;

  // The item's figures go with the share bar; disabling "請求書" and
  // "掛処理" also disables "OK" until an item is chosen again: after a change
  // of tab the list is empty and nothing shows where a posting would go.
  void applyResetStep(ResetStep step) override;

 private:
  // Handlers of the user's choices.
  void chooseKind(int kindIndex);
  void chooseMonth(int monthIndex);
  void chooseItem();
  void chooseDay(int dayIndex);
  void startCreditMode();
  void postTotal();
  // "請求書": the invoice of the chosen credit customer for the chosen month;
  // afterwards the day boxes and totals show the chosen month again.
  void printInvoice();
  void showChosenMonthAgain();

  // After a posting, successful or not.
  void showPosted();
  void showCreditPosted();
  void showFileAfterFailedSave();

  // Displays of the chosen item, from the shared month table.
  Currency showDays(const DayColumn& days);
  // The chosen item's totals without and with tax at its rate of the month.
  void showItemTotals(Currency plainSum, const std::string& attr);
  void showMonthTotal();
  void showShare();
  void emptyItemDisplays();
  void emptyDays();

  // The file and item a posting goes to, as chosen on this tab.
  bool hasTarget() const { return target_.row > 0; }
  void forgetTarget();
  // 5月の売上のデータファイル「M-5URI.DAT」, 5月の売上の項目「山田商店」.
  std::string targetFileTitle() const;
  std::string targetItemTitle() const;

  void warn(const QString& prompt);

  MainState& state_;
  EntryState entry_;
  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
  EntryControls ui_;
  CalculatorPanel* calculator_ = nullptr;
  ClockPanel* clock_ = nullptr;

  PostTarget target_;
};

}  // namespace tarvelo
