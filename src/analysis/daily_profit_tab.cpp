/*
 * Shows a month's daily profit and loss. A click on a month button empties the grid and has
 * ShowDailyProfit read that month's three files and compute the cells. Each cell's text and red
 * flag, and the seven totals, then go into their labels. A failure unselects the months and warns
 * with the exception's text.
 */
#include "analysis/daily_profit_tab.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "core/messages.h"
#include "platform/controls.h"
#include "platform/utf8.h"

namespace tarvelo {

DailyProfitTab::DailyProfitTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void DailyProfitTab::build() {
  grid_ = BuildDailyGrid(this);
  connect(grid_.monthGroup, &QButtonGroup::idClicked, this, &DailyProfitTab::chooseMonth);
  connect(grid_.print, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

void DailyProfitTab::applyResetStep(ResetStep step) {
  // Only these two reset steps touch this tab; every other step passes through.
  if (step == ResetStep::DailyGrid) emptyTable();
  if (step == ResetStep::DailyMonthsAndStatementGrid) ClearOptionGroup(grid_.monthGroup);
}

void DailyProfitTab::emptyTable() {
  for (int d = 1; d <= kDays; ++d)
    for (QLabel* cell : grid_.cells[d]) cell->clear();
  for (QLabel* total : grid_.totals) total->clear();
}

void DailyProfitTab::chooseMonth(int monthIndex) {
  // Emptied first, so a failure leaves no figures of an earlier month on screen.
  emptyTable();
  // Button ids run 0..11 and months run 1..12, so id 3 is month 4.
  const int month = monthIndex + 1;
  DailyProfitTable table;
  try {
    table = ShowDailyProfit(state_.month, state_.SelMonth, state_.DataDir(), month, state_.Rates());
  } catch (const std::exception& e) {
    // The table stays empty and no month is shown as chosen, as after a
    // reset; the user may pick another month or the same one again.
    ClearOptionGroup(grid_.monthGroup);
    dialogs_.message(Utf8(CannotShow(MonthName(month) + "の日計損益", e.what())), Buttons::Ok, Icon::Warning);
    return;
  }
  for (int d = 1; d <= kDays; ++d) {
    for (int col = 0; col < kDailyColumns; ++col) {
      const DailyCell& cell = table.cells[d][col];
      QLabel* label = grid_.cells[d][col];
      label->setText(Utf8(cell.text));
      SetCellRed(label, cell.red);
    }
  }
  for (std::size_t i = 0; i < table.totals.size(); ++i) grid_.totals[i]->setText(Utf8(table.totals[i]));
}

}  // namespace tarvelo
