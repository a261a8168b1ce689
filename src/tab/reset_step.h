#pragma once
// The steps of the reset run on every change of tab.
#include <array>
#include <cstddef>

namespace tarvelo {

// In the order the main window runs them (every page the first step, then
// every page the next), each named after what it empties or disables.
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

}  // namespace tarvelo
