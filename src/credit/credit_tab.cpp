#include "credit/credit_tab.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/error.h"
#include "core/number_format.h"
#include "credit/credit_totals.h"
#include "ledger/month_table.h"
#include "platform/line_choice.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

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
constexpr KindHeadings kKinds[] = {
    {"uri", "売上", "売上金額", "入金金額", "売掛残", "累計売掛残"},
    {"shi", "仕入", "仕入金額", "支払金額", "支払残", "累計支払残"},
    {"kei", "経費", "経費金額", "支払金額", "支払残", "累計支払残"},
};

const KindHeadings& KindOf(const std::string& code) {
  for (const KindHeadings& kind : kKinds)
    if (code == kind.code) return kind;
  return kKinds[0];
}

constexpr const char* kChooseItem = "上のリストから項目を選んでください";

constexpr const char* kUnreadable =
    "ファイルが壊れているおそれがあります。どのファイルにも何も書き込んでいません。\n\n";

QString CannotListMessage(const std::string& detail) {
  return Utf8("データファイルを読み込めないため、項目を一覧に表示できません。\n") + Utf8(kUnreadable) + Utf8(detail);
}

QString CannotShowItemMessage(const std::string& detail) {
  return Utf8("データファイルを読み込めないため、この項目の表を表示できません。\n") + Utf8(kUnreadable) +
         Utf8(detail);
}

QString CannotTotalMessage(const std::vector<std::string>& problems) {
  QString prompt = Utf8("次の理由で、表示できない合計があります。どのファイルにも何も書き込んでいません。\n\n");
  for (const std::string& problem : problems) prompt += Utf8(problem) + '\n';
  return prompt.trimmed();
}

QString TooLargeToShowMessage() { return Utf8("金額が大きすぎるため表示できません。"); }

QString NoItemShownMessage() {
  return Utf8("前年残を変更する項目が表示されていません。\n種別のボタンを押し、上のリストから項目を選んでください。");
}

QString EntryMessage(BalanceEntryError error) {
  switch (error) {
    case BalanceEntryError::Empty:
      return Utf8("前年残の金額を入力してください。");
    case BalanceEntryError::OutOfRange:
      return Utf8("金額が大きすぎます。前年残は変更していません。");
    default:
      return Utf8("前年残は整数で、桁区切りのカンマを付けずに入力してください（例: 30000、-5000）。\n"
                  "前年残は変更していません。");
  }
}

// `what` is the amount of the table that the entered balance would put out of range.
QString BalanceOutOfRangeMessage(const QString& what) {
  return Utf8("この前年残では") + what +
         Utf8("が大きすぎて表示できなくなるため、記録できません。\n前年残は変更していません。");
}

QString FileMissingMessage(const QString& file) {
  return file + Utf8("が見つかりません。\n前年残は変更していません。");
}

QString CannotReadOpeningMessage(const QString& file, const std::string& detail) {
  return file + Utf8("を読み込めませんでした。前年残は変更していません。\n") + Utf8(kUnreadable) + Utf8(detail);
}

QString ItemMissingMessage(const QString& file, const std::string& name) {
  return file + Utf8("の同じ行に「") + Utf8(name) +
         Utf8("」が見つかりません。\n前年残は変更していません。項目を選び直してください。");
}

QString CannotSaveMessage(const QString& file, const std::string& detail) {
  return file +
         Utf8("に書き込めませんでした。前年残は変更されていません。\n"
              "画面にはファイルに保存されている内容を表示しています。\n\n") +
         Utf8(detail);
}

}  // namespace

CreditTab::CreditTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void CreditTab::build() {
  ui_ = BuildCreditControls(this);
  for (int i = 0; i < 3; ++i) connect(ui_.kind[i], &QPushButton::clicked, this, [this, i] { chooseKind(i); });
  LineChoice::Watch(ui_.items, [this] { chooseItem(); });
  connect(ui_.showTotals, &QPushButton::clicked, this, &CreditTab::showTotals);
  connect(ui_.changeOpening, &QPushButton::clicked, this, &CreditTab::startOpeningEntry);
  connect(ui_.openingBalance, &QLineEdit::returnPressed, this, &CreditTab::storeOpeningBalance);
  connect(ui_.print, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

// --- reset on a change of tab ------------------------------------------------

void CreditTab::applyResetStep(ResetStep step) {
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
  t.FileMonth = MonthSuffix(kMonths - 1);
  try {
    TukiLoad(t, state_.DataDir(), state_.TaxFactor());
  } catch (const std::exception& e) {
    t.MonthTotal = Currency();
    warn(CannotListMessage(e.what()));
    return;
  }
  // The list needs only the names; the month total is not wanted here.
  t.MonthTotal = Currency();
  const QSignalBlocker quiet(ui_.items);
  for (int r = 1; r <= t.RowCount; ++r) ui_.items->addItem(Utf8(t.ItemName[r]));
}

void CreditTab::chooseItem() {
  const QList<QListWidgetItem*> selected = ui_.items->selectedItems();
  if (selected.isEmpty() || listedKind_.empty()) return;
  const int row = ui_.items->row(selected.first()) + 1;

  ui_.changeOpening->setEnabled(true);
  ui_.print->setEnabled(true);
  ui_.openingBalance->clear();

  state_.SelRow = static_cast<std::int16_t>(row);
  shownItem_ = {listedKind_, row, selected.first()->text().toStdString()};
  ui_.itemName->setText(selected.first()->text());
  loadAndShowItem();
}

bool CreditTab::loadAndShowItem() {
  try {
    shownTable_ =
        LoadCreditTable(state_.month, state_.DataDir(), shownItem_.kind, shownItem_.row, state_.TaxFactor());
    showTable(shownTable_);
    return true;
  } catch (const CurrencyOverflow&) {
    warn(TooLargeToShowMessage());
  } catch (const std::exception& e) {
    warn(CannotShowItemMessage(e.what()));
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
  clearList();
  emptyTotals();
  const CreditTotals totals = LoadCreditTotals(state_.month, state_.DataDir(), state_.TaxFactor());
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
  if (!totals.problems.empty()) warn(CannotTotalMessage(totals.problems));
}

// --- the opening balance ----------------------------------------------------------

void CreditTab::startOpeningEntry() {
  ui_.openingBalance->setEnabled(true);
  ui_.openingBalance->setFocus(Qt::OtherFocusReason);
  ui_.openingBalance->clear();
}

void CreditTab::storeOpeningBalance() {
  if (shownItem_.row == 0) {
    warn(NoItemShownMessage());
    return;
  }
  const BalanceEntry entry = ReadOpeningBalance(ui_.openingBalance->text().toStdString());
  if (!entry.value) {
    warn(EntryMessage(entry.error));
    ui_.openingBalance->selectAll();
    return;
  }

  const StoreResult result = StoreOpeningBalance(state_.month, state_.DataDir(), shownItem_, shownTable_,
                                                 *entry.value, state_.TaxFactor());
  switch (result.status) {
    case StoreStatus::Stored:
      ui_.openingBalance->clear();
      shownTable_ = result.table;
      showTable(shownTable_);
      break;
    case StoreStatus::FileMissing:
      warn(FileMissingMessage(openingFileText()));
      break;
    case StoreStatus::LoadFailed:
      warn(CannotReadOpeningMessage(openingFileText(), result.detail));
      break;
    case StoreStatus::ItemMissing:
      warn(ItemMissingMessage(openingFileText(), shownItem_.name));
      break;
    case StoreStatus::OutOfRange:
      warn(BalanceOutOfRangeMessage(Utf8("前年12月の") + Utf8(KindOf(shownItem_.kind).received)));
      break;
    case StoreStatus::RunningOutOfRange:
      warn(BalanceOutOfRangeMessage(Utf8(KindOf(shownItem_.kind).running)));
      break;
    case StoreStatus::SaveFailed: {
      const QString file = openingFileText();
      const std::string detail = result.detail;
      loadAndShowItem();
      warn(CannotSaveMessage(file, detail));
      break;
    }
  }
}

QString CreditTab::openingFileText() const {
  QString name;
  try {
    name = Utf8(MonthFilePath(state_.DataDir(), MonthSuffix(0), shownItem_.kind).filename().string());
  } catch (const std::exception&) {
    name = Utf8(MonthFileName(MonthSuffix(0), shownItem_.kind));
  }
  return Utf8("前年12月の") + Utf8(KindOf(shownItem_.kind).name) + Utf8("のデータファイル「") + name + Utf8("」");
}

// --- displays ------------------------------------------------------------------------

void CreditTab::showTable(const CreditTable& table) {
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
  shownItem_ = CreditItem{};
  shownTable_ = CreditTable{};
}

void CreditTab::warn(const QString& prompt) { dialogs_.message(prompt, Buttons::Ok, Icon::Warning); }

}  // namespace tarvelo
