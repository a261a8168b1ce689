/*
 * Drives the entry tab through four choices in order: kind, month, item and day. The calculator's
 * total is then posted into that day of the month file. entry_ holds the kind, the day, the row
 * totals, the credit mode and the calculator's figures. state_.month is the shared table that
 * TukiLoad fills. target_ records the file, row and item that a posting goes to. Each choice
 * empties the displays that depend on it and enables the next group of buttons. A posting in
 * credit mode writes to the settled column instead of the amount column. showClock builds the tab
 * first if needed.
 */
#include "entry/entry_tab.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "core/error.h"
#include "core/fixed_field.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "entry/calculator_panel.h"
#include "entry/clock_panel.h"
#include "invoice/invoice_print_panel.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// Guidance line texts.
constexpr const char* kChooseKind = "売上・仕入・経費のいずれかを選択してください";
constexpr const char* kChooseMonth = "入力する月をリストから選んでください";
constexpr const char* kChooseItem = "入力する項目をリストから選んでください";
constexpr const char* kChooseDay = "入力する日付をクリックしてください";
// chooseDay shows this text after the day number.
constexpr const char* kDayChosen = "日の数字を検算して入力します";

// Indexed by the kind button's id: 0, 1 or 2.
constexpr const char* kKindCodes[] = {"URI", "SHI", "KEI"};
constexpr const char* kSalesKind = "URI";


// The trailing space in the pattern is part of the shown text, so 1234567 shows as "1,234,567 ".
QString Amount(Currency value) { return Utf8(Format(value, "#,##0 ")); }

// " 5月" for the month suffix "-5".
QString MonthLabel(const std::string& fileMonth) {
  // The suffix "-5" parses as -5, and the negation gives month 5.
  return Utf8(NumberText(-std::stoll(fileMonth)) + "月");
}

}  // namespace

EntryTab::EntryTab(MainState& state, Dialogs& dialogs, PrintSurfaceFactory printSurfaces, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs), printSurfaces_(std::move(printSurfaces)) {}

void EntryTab::build() {
  ui_ = BuildEntryControls(this);
  // The panel writes into entry_.calculator, so the CalcValue that postTotal reads is the total
  // the panel last computed.
  calculator_ = new CalculatorPanel(entry_.calculator, this);
  // Placed at the same x and width as the item list, below it.
  PlaceTwips(calculator_, 240, 4330, 2895, 3435);
  clock_ = new ClockPanel(this);
  ui_.guidance->setText(Utf8(kChooseKind));

  connect(ui_.kindGroup, &QButtonGroup::idClicked, this, &EntryTab::chooseKind);
  connect(ui_.monthGroup, &QButtonGroup::idClicked, this, &EntryTab::chooseMonth);
  // A choice by the keyboard changes the selection; a click on the item that
  // is already chosen changes nothing but must choose it again (empty the
  // calculator, show its amounts anew). Running the choice twice for a click
  // that also moved the selection does no harm: it is idempotent.
  connect(ui_.items, &QListWidget::itemSelectionChanged, this, &EntryTab::chooseItem);
  connect(ui_.items, &QListWidget::itemClicked, this, &EntryTab::chooseItem);
  connect(ui_.dayGroup, &QButtonGroup::idClicked, this, &EntryTab::chooseDay);
  connect(ui_.credit, &QPushButton::clicked, this, &EntryTab::startCreditMode);
  connect(ui_.invoice, &QPushButton::clicked, this, &EntryTab::printInvoice);
  // Print and end are forwarded as TabPage signals for the listener to handle.
  connect(ui_.print, &QPushButton::clicked, this, &TabPage::printWindowRequested);
  connect(ui_.end, &QPushButton::clicked, this, &TabPage::endProgramRequested);
  connect(calculator_, &CalculatorPanel::okClicked, this, &EntryTab::postTotal);
}

void EntryTab::showClock(const QDateTime& now) {
  // The clock can be asked to show a time before the tab was ever built.
  ensureBuilt();
  clock_->show(now);
}

// --- reset on a change of tab ------------------------------------------------

void EntryTab::applyResetStep(ResetStep step) {
  switch (step) {
    case ResetStep::MonthButtons:
      SetAllEnabled(ui_.monthGroup, false);
      ClearOptionGroup(ui_.monthGroup);
      break;
    case ResetStep::CreditMode:  // a change of tab always ends the credit mode
      entry_.CreditMode = 0;
      break;
    case ResetStep::DayBoxes:
      emptyDays();
      ClearOptionGroup(ui_.dayGroup);
      SetAllEnabled(ui_.dayGroup, false);
      break;
    case ResetStep::ItemFigures:
      emptyItemDisplays();
      ui_.monthName->clear();
      ui_.monthTotal->clear();
      break;
    case ResetStep::TotalsAndGuidance:
      ui_.guidance->clear();
      break;
    case ResetStep::Lists:
      ui_.items->clear();
      break;
    case ResetStep::InvoiceCreditAndBackupTarget:
      ui_.invoice->setEnabled(false);
      ui_.credit->setEnabled(false);
      // forgetTarget also disables "OK".
      forgetTarget();
      break;
    default:
      break;
  }
}

// --- the four choices -----------------------------------------------------------

void EntryTab::chooseKind(int kindIndex) {
  // Only the first kind leaves the invoice button alone; chooseItem sets it later.
  if (kindIndex != 0) ui_.invoice->setEnabled(false);
  SetAllEnabled(ui_.monthGroup, true);
  // The month buttons are enabled but none is checked, so a month must be chosen again.
  ClearOptionGroup(ui_.monthGroup);
  emptyDays();
  ClearOptionGroup(ui_.dayGroup);
  SetAllEnabled(ui_.dayGroup, false);
  emptyItemDisplays();
  ui_.monthName->clear();
  ui_.monthTotal->clear();
  ui_.items->clear();
  ui_.guidance->setText(Utf8(kChooseMonth));
  // The kind is stored last, and chooseMonth reads it as the file kind.
  entry_.EntryKind = kKindCodes[kindIndex];
}

void EntryTab::chooseMonth(int monthIndex) {
  emptyDays();
  emptyItemDisplays();
  ui_.items->clear();

  // monthIndex starts at 0, so button 4 means month 5.
  state_.SelMonth = MonthSuffix(monthIndex + 1);
  ui_.monthName->setText(MonthLabel(state_.SelMonth));
  state_.month.FileMonth = state_.SelMonth;
  state_.month.FileKind = entry_.EntryKind;
  // The list now shows this file; a posting goes to it (to the row chosen
  // before until an item is chosen again).
  target_.fileMonth = state_.SelMonth;
  target_.fileKind = entry_.EntryKind;
  try {
    TukiLoad(state_.month, state_.DataDir(), state_.Rates());
  } catch (const std::exception& e) {
    // Nothing of a damaged file is shown, and nothing can be posted to it.
    ui_.monthTotal->clear();
    ui_.guidance->setText(Utf8(kChooseMonth));
    // Forgetting the target also disables "OK", so nothing can be posted to a file that failed to
    // load.
    forgetTarget();
    ClearOptionGroup(ui_.dayGroup);
    SetAllEnabled(ui_.dayGroup, false);
    ui_.invoice->setEnabled(false);
    ui_.credit->setEnabled(false);
    warn(Utf8(CannotShow("項目のリスト", e.what())));
    return;
  }

  // Table rows start at 1, so list row i holds table row i + 1.
  for (int r = 1; r <= state_.month.RowCount; ++r) ui_.items->addItem(Utf8(state_.month.ItemName[r]));
  ui_.guidance->setText(Utf8(kChooseItem));
  showMonthTotal();
}

void EntryTab::chooseItem() {
  const QList<QListWidgetItem*> selected = ui_.items->selectedItems();
  if (selected.isEmpty()) return;
  const int row = ui_.items->row(selected.first()) + 1;
  const MonthTable& t = state_.month;
  // A selection past the loaded rows is ignored.
  if (row > t.RowCount) return;

  SetAllEnabled(ui_.dayGroup, true);
  // "OK" is enabled before any day is clicked. SelDay keeps its earlier value, so with SelDay 0 a
  // posting goes to day 1.
  calculator_->okButton()->setEnabled(true);
  calculator_->acButton()->setEnabled(true);

  state_.SelRow = static_cast<std::int16_t>(row);
  target_.row = row;
  target_.itemName = t.ItemName[row];
  const std::string& attr = t.ItemAttr[row];
  ui_.itemName->setText(Utf8(t.ItemName[row]));
  ui_.monthName->setText(MonthLabel(target_.fileMonth));
  ui_.itemAttr->setText(Utf8(attr));

  try {
    // If summing overflows, the displays after the failing step are skipped. The buttons below are
    // still set and the calculator is still emptied.
    entry_.SelRowTotal = showDays(t.DayAmount[row]);
    showItemTotals(entry_.SelRowTotal, attr);
    ui_.guidance->setText(Utf8(kChooseDay));
    showMonthTotal();
    showShare();
  } catch (const CurrencyOverflow&) {
    warn(Utf8(SumTooLargeToShow(targetItemTitle())));
  }

  // The invoice depends on the credit attribute only in the sales file; in other kinds it stays as
  // chooseKind left it.
  if (target_.fileKind == kSalesKind) ui_.invoice->setEnabled(IsCredit(attr));
  ui_.credit->setEnabled(IsCredit(attr));
  // Every choice of an item, including a repeated one, empties the calculator.
  calculator_->clear();
}

void EntryTab::chooseDay(int dayIndex) {
  // Stored from 0; postTotal adds 1 to get the day number.
  entry_.SelDay = static_cast<std::int16_t>(dayIndex);
  ui_.guidance->setText(Utf8(NumberText(dayIndex + 1) + kDayChosen));
  calculator_->focusFirstFigure();
  calculator_->acButton()->setEnabled(true);
  // "OK" is enabled only while there is a posting target.
  calculator_->okButton()->setEnabled(hasTarget());
}

void EntryTab::startCreditMode() {
  if (!hasTarget()) return;
  ClearOptionGroup(ui_.dayGroup);
  // Set to zero first, so an overflow while showing leaves the credit total at 0.
  entry_.CreditRowTotal = Currency();
  entry_.CreditMode = 1;
  try {
    // The day boxes show the settled column. Only the tax-included box shows a sum.
    entry_.CreditRowTotal = showDays(state_.month.DaySettled[target_.row]);
    ui_.withoutTax->clear();
    ui_.withTax->setText(Amount(entry_.CreditRowTotal));
  } catch (const CurrencyOverflow&) {
    warn(Utf8(SumTooLargeToShow(targetItemTitle())));
  }
  ui_.invoice->setEnabled(false);
}

// --- posting -----------------------------------------------------------------

void EntryTab::postTotal() {
  if (!hasTarget()) return;
  // An out-of-range calculator total is never posted.
  if (!calculator_->totalInRange()) {
    warn(Utf8(CalculatorTotalOutOfRange()));
    return;
  }
  const bool credit = entry_.CreditMode == 1;
  const PostResult result =
      PostToMonthFile(state_.month, state_.DataDir(), state_.Rates(), target_, entry_.SelDay + 1,
                      entry_.calculator.CalcValue, credit ? PostColumn::Settled : PostColumn::Amount);
  switch (result.status) {
    case PostStatus::Posted:
      if (credit)
        showCreditPosted();
      else
        showPosted();
      break;
    case PostStatus::OutOfRange:
      warn(Utf8(PostingOutOfRange(targetFileTitle())));
      break;
    case PostStatus::ItemMissing:
      warn(Utf8(ItemNotInFile(targetFileTitle(), target_.itemName)));
      break;
    case PostStatus::LoadFailed:
      warn(Utf8(result.detail));
      break;
    case PostStatus::SaveFailed:
      // The boxes are refreshed from the table as it now stands before the warning is shown.
      showFileAfterFailedSave();
      warn(Utf8(result.detail));
      break;
    case PostStatus::SavedUnconfirmed:
      // A save that could not be confirmed is still shown as posted, and the detail is shown as
      // well.
      if (credit)
        showCreditPosted();
      else
        showPosted();
      warn(Utf8(result.detail));
      break;
  }
}

void EntryTab::showPosted() {
  const int row = target_.row;
  state_.SelRow = static_cast<std::int16_t>(row);
  entry_.SelRowTotal = showDays(state_.month.DayAmount[row]);
  showItemTotals(entry_.SelRowTotal, state_.month.ItemAttr[row]);
  calculator_->clear();
  showMonthTotal();
  showShare();
  // A normal posting also ends any credit mode.
  entry_.CreditMode = 0;
}

void EntryTab::showCreditPosted() {
  const int row = target_.row;
  state_.SelRow = static_cast<std::int16_t>(row);
  entry_.CreditRowTotal = showDays(state_.month.DaySettled[row]);
  ClearOptionGroup(ui_.dayGroup);
  ui_.withoutTax->clear();
  ui_.withTax->setText(Amount(entry_.CreditRowTotal));
  ui_.credit->setEnabled(false);
  calculator_->clear();
  // After a credit posting the focus returns to the kind buttons. Month and day buttons are
  // disabled, so a new kind must be chosen first.
  ui_.kind[0]->setFocus(Qt::OtherFocusReason);
  SetAllEnabled(ui_.monthGroup, false);
  SetAllEnabled(ui_.dayGroup, false);
  showMonthTotal();
  showShare();
  entry_.CreditMode = 0;
}

void EntryTab::showFileAfterFailedSave() {
  const MonthTable& t = state_.month;
  const int row = target_.row;
  // If the row is past the end or holds another item, the boxes are emptied instead of showing
  // another item's figures.
  if (row > t.RowCount || t.ItemName[row] != target_.itemName) {
    emptyDays();
    emptyItemDisplays();
    return;
  }
  if (entry_.CreditMode == 1) {
    entry_.CreditRowTotal = showDays(t.DaySettled[row]);
    ui_.withoutTax->clear();
    ui_.withTax->setText(Amount(entry_.CreditRowTotal));
  } else {
    entry_.SelRowTotal = showDays(t.DayAmount[row]);
    showItemTotals(entry_.SelRowTotal, t.ItemAttr[row]);
  }
  showMonthTotal();
  showShare();
}

// --- invoice -------------------------------------------------------------------

void EntryTab::printInvoice() {
  if (!hasTarget()) return;
  const InvoiceJob job{state_.DataDir(),
                       {target_.fileKind, target_.fileMonth, target_.row, target_.itemName},
                       state_.Rates(),
                       state_.settings.user,
                       QDate::currentDate(),
                       state_.settings.invoice};
  const InvoiceOutcome outcome = PrintInvoice(dialogs_, printSurfaces_, job, [this](const InvoiceFigures& f) {
    // The callback fills the boxes with the invoice's own figures. f.days starts at 1, but the
    // boxes start at 0.
    for (int d = 1; d <= kDays; ++d) ui_.dayAmount[d - 1]->setText(Amount(f.days[d]));
    ui_.withoutTax->setText(Amount(f.totals.withoutTax));
    ui_.withTax->setText(Amount(f.totals.withTax));
  });
  // A cancelled invoice leaves the displays as they were.
  if (outcome != InvoiceOutcome::Cancelled) showChosenMonthAgain();
}

// The chosen month's file read afresh into the shared table, the chosen
// item's day amounts and totals shown from it. Whatever went wrong with the
// invoice has been told already; a file or row that cannot be shown leaves
// the boxes empty.
void EntryTab::showChosenMonthAgain() {
  MonthTable& t = state_.month;
  t.FileMonth = target_.fileMonth;
  t.FileKind = target_.fileKind;
  const int row = target_.row;
  try {
    TukiLoad(t, state_.DataDir(), state_.Rates());
    // The file is re-read, so the row is checked to still hold the same item.
    if (row <= t.RowCount && t.ItemName[row] == target_.itemName) {
      state_.SelRow = static_cast<std::int16_t>(row);
      entry_.SelRowTotal = showDays(t.DayAmount[row]);
      showItemTotals(entry_.SelRowTotal, t.ItemAttr[row]);
      return;
    }
  } catch (const std::exception&) {
  }
  // Reached after any load failure or a row mismatch.
  emptyDays();
  ui_.withoutTax->clear();
  ui_.withTax->clear();
}

// --- displays --------------------------------------------------------------------

Currency EntryTab::showDays(const DayColumn& days) {
  // The boxes are filled before DaySum runs.
  for (int d = 1; d <= kDays; ++d) ui_.dayAmount[d - 1]->setText(Amount(days[d]));
  return DaySum(days);
}

void EntryTab::showItemTotals(Currency plainSum, const std::string& attr) {
  // The chosen item's own rate for the chosen month.
  const Currency factor =
      ItemTaxFactor(state_.Rates(), target_.fileKind, target_.itemName, MonthIndexOf(target_.fileMonth));
  const Currency withoutTax = TotalByTaxMode(plainSum, attr, factor, Total::WithoutTax);
  const Currency withTax = TotalByTaxMode(plainSum, attr, factor, Total::WithTax);
  ui_.withoutTax->setText(Amount(withoutTax));
  ui_.withTax->setText(Amount(withTax));
}

void EntryTab::showMonthTotal() { ui_.monthTotal->setText(Amount(state_.month.MonthTotal)); }

void EntryTab::showShare() {
  // Uses the amount total SelRowTotal, even after a credit posting.
  const Share share = ShareOfMonth(entry_.SelRowTotal, state_.month.MonthTotal);
  ui_.share->setText(Utf8(Format(share.ratio, "#.##% ")));
  SetShareBarTwips(ui_, share.barTwips);
}

// The displays of the chosen item: its name, attribute and day amounts, its
// totals and its share. The bar goes with its figure.
void EntryTab::emptyItemDisplays() {
  ui_.itemName->clear();
  ui_.itemAttr->clear();
  ui_.withoutTax->clear();
  ui_.withTax->clear();
  ui_.share->clear();
  // A width of 0 also hides Shape4.
  SetShareBarTwips(ui_, 0);
}

void EntryTab::emptyDays() {
  for (QLineEdit* box : ui_.dayAmount) box->clear();
}

// --- the posting's target -----------------------------------------------------------

void EntryTab::forgetTarget() {
  // Row 0 is not a table row, since rows start at 1.
  target_.row = 0;
  target_.itemName.clear();
  calculator_->okButton()->setEnabled(false);
}

std::string EntryTab::targetFileTitle() const {
  return FileTitle(MonthFilePath(state_.DataDir(), target_.fileMonth, target_.fileKind));
}

std::string EntryTab::targetItemTitle() const {
  // The negated suffix gives the month number; for example, "-5" gives 5.
  return ItemTitle(static_cast<int>(-std::stoll(target_.fileMonth)), target_.fileKind, target_.itemName);
}

// Every warning uses a single OK button and the warning icon.
void EntryTab::warn(const QString& prompt) { dialogs_.message(prompt, Buttons::Ok, Icon::Warning); }

}  // namespace tarvelo
