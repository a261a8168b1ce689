/*
 * Drives the credit tab: a kind button fills the item list and the column headings, choosing an
 * item loads its thirteen-month table, the totals button fills the receivable and payable labels,
 * and Enter in the balance field stores a new opening balance and shows the table it gives. Every
 * load goes through the shared state_.month, so its FileKind and FileMonth change with each call.
 * shownItem_ and shownTable_ always change together, and a row of 0 means no item is shown, which
 * storeOpeningBalance refuses. build must run before any handler, since ui_ comes from it.
 */
#include "credit/credit_tab.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/error.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "credit/credit_totals.h"
#include "ledger/month_table.h"
#include "platform/line_choice.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// Every figure on the tab goes through this one pattern, so all the columns and totals look alike.
QString Amount(Currency value) { return Utf8(Format(value, "#,##0")); }

// What the three kind buttons choose: the file kind and the column headings.
struct KindHeadings {
  const char* code;
  const char* name;
  const char* amount;
  const char* received;
  const char* balance;
  const char* running;
};
// chooseKind(i) indexes this array with the index of the button that was clicked, so the order of
// the entries must match the order of ui_.kind.
constexpr KindHeadings kKinds[] = {
    {"uri", "売上", "売上金額", "入金金額", "売掛残", "累計売掛残"},
    {"shi", "仕入", "仕入金額", "支払金額", "支払残", "累計支払残"},
    {"kei", "経費", "経費金額", "支払金額", "支払残", "累計支払残"},
};

const KindHeadings& KindOf(const std::string& code) {
  for (const KindHeadings& kind : kKinds)
    if (code == kind.code) return kind;
  // An unknown code falls back to the first entry; the only caller passes shownItem_.kind, which
  // comes from listedKind_.
  return kKinds[0];
}

constexpr const char* kChooseItem = "上のリストから項目を選んでください";

// Any error other than Empty and OutOfRange, None included, maps to NotWholeNumber; the caller
// uses this only when no value was read.
OpeningBalanceProblem ProblemOf(BalanceEntryError error) {
  switch (error) {
    case BalanceEntryError::Empty: return OpeningBalanceProblem::Empty;
    case BalanceEntryError::OutOfRange: return OpeningBalanceProblem::TooLarge;
    default: return OpeningBalanceProblem::NotWholeNumber;
  }
}

// The totals that a problem leaves empty, as the messages name them.
std::string MissingTotals(const CreditTotals& totals) {
  // For example, when only the payable totals are missing, this gives "買掛の合計".
  if (!totals.receivable && !totals.payable) return "売掛と買掛の合計";
  return totals.receivable ? "買掛の合計" : "売掛の合計";
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // A newline goes only between lines, so an empty vector gives an empty string.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// Holds only references, so state and dialogs must outlive the tab; the controls are made later,
// in build.
CreditTab::CreditTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void CreditTab::build() {
  ui_ = BuildCreditControls(this);
  // i is captured by value, so each button passes its own index.
  for (int i = 0; i < 3; ++i) connect(ui_.kind[i], &QPushButton::clicked, this, [this, i] { chooseKind(i); });
  LineChoice::Watch(ui_.items, [this] { chooseItem(); });
  connect(ui_.showTotals, &QPushButton::clicked, this, &CreditTab::showTotals);
  connect(ui_.changeOpening, &QPushButton::clicked, this, &CreditTab::startOpeningEntry);
  // There is no store button: pressing Enter in the field is the store command.
  connect(ui_.openingBalance, &QLineEdit::returnPressed, this, &CreditTab::storeOpeningBalance);
  connect(ui_.print, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

// --- reset on a change of tab ------------------------------------------------

void CreditTab::applyResetStep(ResetStep step) {
  // Steps not named here are ignored; clearing the table also forgets the item, so no opening
  // balance can be stored until an item is chosen again.
  switch (step) {
    case ResetStep::ChoiceCommands:
      ui_.changeOpening->setEnabled(false);
      ui_.print->setEnabled(false);
      ui_.openingBalance->setEnabled(false);
      ui_.openingBalance->clear();
      break;
    case ResetStep::CreditTable:
      emptyTable();
      forgetShownItem();
      break;
    case ResetStep::TotalsAndGuidance:
      emptyTotals();
      break;
    case ResetStep::Lists:
      clearList();
      break;
    default:
      break;
  }
}

// --- choice of kind and item ----------------------------------------------------

void CreditTab::chooseKind(int kindIndex) {
  // kindIndex is not checked; it comes only from the buttons connected in build, 0 to 2.
  const KindHeadings& kind = kKinds[kindIndex];
  ui_.amountHeading->setText(Utf8(kind.amount));
  ui_.receivedHeading->setText(Utf8(kind.received));
  ui_.balanceHeading->setText(Utf8(kind.balance));
  ui_.runningHeading->setText(Utf8(kind.running));
  ui_.prompt->setText(Utf8(kChooseItem));

  clearList();
  ui_.itemName->clear();
  ui_.openingBalance->clear();
  emptyTable();
  forgetShownItem();
  listedKind_ = kind.code;

  MonthTable& t = state_.month;
  t.FileKind = kind.code;
  // The item names are taken from the file of the last month index (kMonths - 1).
  t.FileMonth = MonthSuffix(kMonths - 1);
  try {
    TukiLoad(t, state_.DataDir(), state_.Rates());
  } catch (const std::exception& e) {
    // On failure the list stays empty, because it was cleared above, so no item of this kind can
    // be chosen.
    t.MonthTotal = Currency();
    warn(Utf8(CannotShow("項目のリスト", e.what())));
    return;
  }
  // The list needs only the names; the month total is not wanted here.
  t.MonthTotal = Currency();
  // Blocks the list's signals while it is filled, so the watcher does not take the filling for a
  // choice.
  const QSignalBlocker quiet(ui_.items);
  // List position r - 1 holds file row r; chooseItem adds the 1 back.
  for (int r = 1; r <= t.RowCount; ++r) ui_.items->addItem(Utf8(t.ItemName[r]));
}

void CreditTab::chooseItem() {
  const QList<QListWidgetItem*> selected = ui_.items->selectedItems();
  // An empty listedKind_ means no kind has been chosen yet.
  if (selected.isEmpty() || listedKind_.empty()) return;
  // For example, the third entry of the list is at position 2 and is file row 3.
  const int row = ui_.items->row(selected.first()) + 1;

  ui_.changeOpening->setEnabled(true);
  ui_.print->setEnabled(true);
  ui_.openingBalance->clear();

  state_.SelRow = static_cast<std::int16_t>(row);
  // This is set before loading, because loadAndShowItem reads the kind and row from it. The name
  // is kept so that storing can check that the row still holds that item.
  shownItem_ = {listedKind_, row, selected.first()->text().toStdString()};
  ui_.itemName->setText(selected.first()->text());
  loadAndShowItem();
}

bool CreditTab::loadAndShowItem() {
  try {
    shownTable_ =
        LoadCreditTable(state_.month, state_.DataDir(), shownItem_.kind, shownItem_.row, state_.Rates());
    showTable(shownTable_);
    return true;
  } catch (const CurrencyOverflow&) {
    warn(Utf8(SumTooLargeToShow(ItemTitle(shownItem_.kind, shownItem_.name))));
  } catch (const std::exception& e) {
    warn(Utf8(CannotShow(ItemTitle(shownItem_.kind, shownItem_.name) + "の表", e.what())));
  }
  // Nothing is shown of an item whose files cannot be read, and no opening
  // balance can be stored for it.
  emptyTable();
  forgetShownItem();
  ui_.changeOpening->setEnabled(false);
  ui_.openingBalance->setEnabled(false);
  return false;
}

// --- totals of all credit items --------------------------------------------------

void CreditTab::showTotals() {
  // The list is emptied, so a kind must be chosen again before an item can be picked.
  clearList();
  emptyTotals();
  const CreditTotals totals = LoadCreditTotals(state_.month, state_.DataDir(), state_.Rates());
  if (totals.receivable) {
    ui_.salesAmount->setText(Amount(totals.receivable->amount));
    ui_.salesReceived->setText(Amount(totals.receivable->settled));
    ui_.salesOpen->setText(Amount(totals.receivable->open()));
  }
  if (totals.payable) {
    ui_.payAmount->setText(Amount(totals.payable->amount));
    ui_.payPaid->setText(Amount(totals.payable->settled));
    ui_.payOpen->setText(Amount(totals.payable->open()));
  }
  // All the problems go into one warning, one per line.
  if (!totals.problems.empty()) warn(Utf8(CannotShow(MissingTotals(totals), Joined(totals.problems))));
}

// --- the opening balance ----------------------------------------------------------

void CreditTab::startOpeningEntry() {
  ui_.openingBalance->setEnabled(true);
  ui_.openingBalance->setFocus(Qt::OtherFocusReason);
  ui_.openingBalance->clear();
}

void CreditTab::storeOpeningBalance() {
  // Row 0 means no item was chosen or the last load failed.
  if (shownItem_.row == 0) {
    warn(Utf8(OpeningBalanceRefused(OpeningBalanceProblem::NoItemShown)));
    return;
  }
  const BalanceEntry entry = ReadOpeningBalance(ui_.openingBalance->text().toStdString());
  if (!entry.value) {
    warn(Utf8(OpeningBalanceRefused(ProblemOf(entry.error))));
    // Selects the typed text so the user can type over the refused entry.
    ui_.openingBalance->selectAll();
    return;
  }

  // This leaves state_.month holding the kind's "-0" file.
  const StoreResult result = StoreOpeningBalance(state_.month, state_.DataDir(), shownItem_, shownTable_,
                                                 *entry.value, state_.Rates());
  switch (result.status) {
    case StoreStatus::Stored:
    // The balance is in the file either way; the unconfirmed case shows the new table first and
    // then warns.
    case StoreStatus::SavedUnconfirmed:
      ui_.openingBalance->clear();
      shownTable_ = result.table;
      showTable(shownTable_);
      if (result.status == StoreStatus::SavedUnconfirmed) warn(Utf8(result.detail));
      break;
    case StoreStatus::FileMissing:
      warn(Utf8(FileMessage({openingFileTitle(), Situation::CannotRead, Reason::NotFound})));
      break;
    case StoreStatus::LoadFailed:
      warn(Utf8(result.detail));
      break;
    case StoreStatus::ItemMissing:
      warn(Utf8(ItemNotInFile(openingFileTitle(), shownItem_.name)));
      break;
    case StoreStatus::OutOfRange:
      warn(Utf8(OpeningBalanceOutOfRange("前年12月の" + std::string(KindOf(shownItem_.kind).received))));
      break;
    case StoreStatus::RunningOutOfRange:
      warn(Utf8(OpeningBalanceOutOfRange(KindOf(shownItem_.kind).running)));
      break;
    case StoreStatus::SaveFailed: {
      const std::string detail = result.detail;
      // Reloads the item so the table shows what the files still hold. A failed reload warns on
      // its own, before the write error is shown.
      loadAndShowItem();
      warn(Utf8(detail));
      break;
    }
  }
}

std::string CreditTab::openingFileTitle() const {
  // Month suffix 0 is the previous December's file.
  return FileTitle(MonthFilePath(state_.DataDir(), MonthSuffix(0), shownItem_.kind));
}

// --- displays ------------------------------------------------------------------------

void CreditTab::showTable(const CreditTable& table) {
  // Rows 0 to kMonths - 1 are the months; kTotalRow holds the totals, whose running cell is the
  // last month's running balance and not a sum.
  for (int m = 0; m < kMonths; ++m) {
    ui_.amount[m]->setText(Amount(table.month[m].amount));
    ui_.received[m]->setText(Amount(table.month[m].received));
    ui_.balance[m]->setText(Amount(table.month[m].balance));
    ui_.running[m]->setText(Amount(table.month[m].running));
  }
  ui_.amount[kTotalRow]->setText(Amount(table.amountTotal));
  ui_.received[kTotalRow]->setText(Amount(table.receivedTotal));
  ui_.balance[kTotalRow]->setText(Amount(table.balanceTotal));
  ui_.running[kTotalRow]->setText(Amount(table.runningTotal()));
}

void CreditTab::emptyTable() {
  for (int row = 0; row < kTableRows; ++row) {
    ui_.amount[row]->clear();
    ui_.received[row]->clear();
    ui_.balance[row]->clear();
    ui_.running[row]->clear();
  }
}

// Emptying the list is no choice of an item.
void CreditTab::clearList() {
  const QSignalBlocker quiet(ui_.items);
  ui_.items->clear();
}

void CreditTab::emptyTotals() {
  for (QLabel* value : {ui_.salesAmount, ui_.salesReceived, ui_.salesOpen, ui_.payAmount, ui_.payPaid, ui_.payOpen})
    value->clear();
}

void CreditTab::forgetShownItem() {
  // Both are reset together, so a row of 0 always goes with an empty table.
  shownItem_ = CreditItem{};
  shownTable_ = CreditTable{};
}

// Every failure on the tab reaches the user through this one warning dialog with an OK button.
void CreditTab::warn(const QString& prompt) { dialogs_.message(prompt, Buttons::Ok, Icon::Warning); }

}  // namespace tarvelo
