#pragma once
// Base of the six tab pages of the main window.
//
// A page builds its controls the first time it is shown, so the program
// starts with only the page on view built. Until then the reset run on every
// change of tab has nothing to do for it; the page only notes that resets have
// happened and that the settings have been read. When it is built it replays
// those, so a page built late looks and behaves exactly as one built at start
// and reset on every change of tab since.
#include <QWidget>
#include <array>

namespace tarvelo {

// The steps of the reset run on every change of tab, in the order the main
// window runs them, each named after what it empties or disables.
enum class ResetStep {
  MonthButtons,                  // entry: month buttons disabled and unselected
  ChoiceCommands,                // trend, settlement, credit: commands that need a fresh choice disabled
  TrendPicture,                  // trend: the graph cleared
  CreditMode,                    // entry: the credit settlement mode ended
  DayBoxes,                      // entry: day amounts emptied, day buttons unselected and disabled
  ItemFigures,                   // entry: the chosen item's figures, share and month total emptied
  CreditTable,                   // credit: the item's table emptied
  DailyGrid,                     // daily profit: the grid and its totals emptied
  TotalsAndGuidance,             // trend key figures, credit totals, entry guidance line emptied
  DailyMonthsAndStatementGrid,   // daily profit: months unselected; settlement: grid emptied
  TrendKindsAndStatementTotals,  // trend: kinds unselected; settlement: totals emptied
  Lists,                         // entry, trend, settlement, credit: lists cleared
  InventoryAndBackupStatus,      // settlement: inventory and profit emptied; maintenance: backup status
  InvoiceCreditAndBackupTarget,  // entry: "請求書" and "掛処理" disabled; maintenance: backup target disabled
};

// Every step, in the order above (the size names the last step).
inline constexpr auto kResetOrder = [] {
  std::array<ResetStep, static_cast<std::size_t>(ResetStep::InvoiceCreditAndBackupTarget) + 1> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = static_cast<ResetStep>(i);
  return steps;
}();

class TabPage : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // One step of the reset; the main window runs the first step on every
  // page, then the next, and so on, so the order of the whole reset holds.
  void resetStep(ResetStep step);

  // Called once after the main window has read the settings files, so a page
  // can show what they hold (e.g. the user information form).
  void settingsLoaded();

  // Builds the controls now unless they are built already (the first show
  // does this by itself).
  void ensureBuilt();
  bool isBuilt() const { return built_; }

 signals:
  // "印刷" on the page: print an image of the main window.
  void printWindowRequested();
  // "終了" on the page: end the program at once.
  void endProgramRequested();

 protected:
  // Creates the page's controls as children of the page.
  virtual void build() = 0;
  // Empties or disables the page's own controls for one step of the reset.
  virtual void applyResetStep(ResetStep step) { (void)step; }
  // Shows what the settings files hold.
  virtual void showSettings() {}

  void showEvent(QShowEvent* event) override;

 private:
  bool built_ = false;
  bool settingsKnown_ = false;
  bool resetSinceStart_ = false;
};

}  // namespace tarvelo
