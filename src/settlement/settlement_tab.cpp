/*
 * Drives the settlement tab. build creates the controls and connects the four commands and the
 * Enter key of the two inventory boxes. display reads the year, keeps the computed statement in
 * statement_ and fills the grid, totals, tax and lists. Enter in an inventory box rebuilds the
 * pre-tax profit from statement_ and both boxes, and printing builds the page from statement_ and
 * the texts the tab shows, so display must come first; print stays disabled until it has run. The
 * two tax-office windows are held in guarded pointers, made once and then refreshed.
 */
#include "settlement/settlement_tab.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "core/error.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/tax_messages.h"
#include "core/calendar.h"
#include "platform/print_document.h"
#include "platform/printed_page_drawer.h"
#include "platform/utf8.h"
#include "settlement/inventory_entry.h"
#include "settlement/statement_page_lines.h"
#include "settlement/statement_screen.h"

namespace tarvelo {

namespace {

// Prompts in Label100.
constexpr const char* kEnterOpening = "期首棚卸額を入力してください";
constexpr const char* kEnterClosing = "期末棚卸額を入力してください";
constexpr const char* kStartOver = "やり直しは再表示をクリック";

constexpr const char* kShowAgain = "再表示";
constexpr const char* kPrintQuestion = "決算書類を印刷します";
constexpr const char* kDocumentName = "決算書類";

// Why the statement cannot be shown: what the files say, or the year's
// figures beyond the range of amounts.
QString CannotDisplayMessage(const std::exception& e) { return Utf8(CannotShowYearFigures("決算", e)); }

std::string Text(const QLabel* label) { return label->text().toStdString(); }
std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// The chooser, or the system's CSV save dialog when none is given, is passed on to the income
// statement window.
SettlementTab::SettlementTab(MainState& state, Dialogs& dialogs, PrintSurfaceFactory printSurfaces,
                             SaveFileChooser chooseFile, QWidget* parent)
    : TabPage(parent),
      state_(state),
      dialogs_(dialogs),
      printSurfaces_(std::move(printSurfaces)),
      chooseFile_(chooseFile ? std::move(chooseFile)
                             : SystemSaveFileChooser(Utf8("会計ソフト用ファイルの保存"), Utf8("CSVファイル (*.csv)"),
                                                     QStringLiteral("csv"))) {}

void SettlementTab::build() {
  ui_ = BuildSettlementControls(this);
  connect(ui_.show, &QPushButton::clicked, this, &SettlementTab::display);
  connect(ui_.print, &QPushButton::clicked, this, &SettlementTab::printStatement);
  connect(ui_.consumptionTax, &QPushButton::clicked, this, &SettlementTab::openConsumptionTax);
  connect(ui_.incomeStatement, &QPushButton::clicked, this, &SettlementTab::openIncomeStatement);
  // With these filters, eventFilter sees Enter in the two inventory boxes before the line edits
  // handle it.
  ui_.opening->installEventFilter(this);
  ui_.closing->installEventFilter(this);
}

// --- reset on a change of tab ------------------------------------------------

void SettlementTab::applyResetStep(ResetStep step) {
  // emptyDisplay calls this once for each step of kResetOrder; a step this tab has no part in
  // falls to default and changes nothing.
  switch (step) {
    case ResetStep::ChoiceCommands:
      // Printing waits for the next display.
      ui_.print->setEnabled(false);
      break;
    case ResetStep::DailyMonthsAndStatementGrid:
      for (const auto& column : ui_.grid)
        for (QLabel* cell : column) cell->clear();
      break;
    case ResetStep::TrendKindsAndStatementTotals:
      for (QLabel* total : ui_.totals) total->clear();
      break;
    case ResetStep::Lists:
      for (QListWidget* list : ui_.lists) list->clear();
      break;
    case ResetStep::InventoryAndBackupStatus:
      ui_.opening->clear();
      ui_.closing->clear();
      ui_.preTaxProfit->clear();
      ui_.taxDue->clear();
      break;
    default:
      break;
  }
}

// The tab as a change of tab leaves it.
void SettlementTab::emptyDisplay() {
  for (ResetStep step : kResetOrder) applyResetStep(step);
}

// --- display -------------------------------------------------------------------

void SettlementTab::display() {
  // The lists are cleared first because addItems below appends to them rather than replacing them.
  for (QListWidget* list : ui_.lists) list->clear();
  // Everything is read and computed before anything is shown, so a file that
  // cannot be read leaves no half-computed statement on the screen.
  Statement computed;
  try {
    // Any std::exception, whether from the files or from figures beyond the range of amounts,
    // lands in the catch below.
    computed = ComputeStatement(ReadSettlementLedgers(state_.DataDir()), state_.Rates());
  } catch (const std::exception& e) {
    // The figures of an earlier display no longer stand: an inventory entry
    // must not build a profit on them beside the emptied grid.
    statement_ = Statement{};
    emptyDisplay();
    dialogs_.message(CannotDisplayMessage(e), Buttons::Ok, Icon::Warning);
    return;
  }
  // From here on, statement_ is what the inventory entries and printing work from.
  statement_ = std::move(computed);
  const StatementScreen screen = ScreenOf(statement_);

  // Inventories typed for an earlier display are dropped, since the profit they built came from
  // the older statement.
  ui_.opening->clear();
  ui_.closing->clear();
  for (int c = 0; c < kGridColumns; ++c)
    for (int i = 0; i < kStatementMonths; ++i) ui_.grid[c][i]->setText(Utf8(screen.grid[i][c]));
  for (std::size_t t = 0; t < ui_.totals.size(); ++t) ui_.totals[t]->setText(Utf8(screen.totals[t]));
  ui_.preTaxProfit->setText(Utf8(screen.preTaxProfit));
  // The prompt and the focus start the Enter sequence at the opening inventory.
  ui_.prompt->setText(Utf8(kEnterOpening));
  ui_.taxDue->setText(Utf8(screen.taxDue));
  ui_.opening->setFocus();
  for (int k = 0; k < kStatementKinds; ++k) {
    QStringList lines;
    for (const std::string& line : screen.listLines[k]) lines << Utf8(line);
    ui_.lists[k]->addItems(lines);
  }
  // Printing becomes possible only once a statement has been shown.
  ui_.print->setEnabled(true);
}

// --- inventory entries -----------------------------------------------------------

bool SettlementTab::eventFilter(QObject* watched, QEvent* event) {
  // Only Return or Enter presses in the two inventory boxes are taken here; every other event goes
  // on to TabPage's filter.
  if (event->type() == QEvent::KeyPress && (watched == ui_.opening || watched == ui_.closing)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == ui_.opening)
        enterOpeningInventory();
      else
        enterClosingInventory();
      return true;  // the Enter key itself is discarded
    }
  }
  return TabPage::eventFilter(watched, event);
}

// The lambda runs from the event loop after the current handler returns, so it starts from
// whichever widget holds the focus by then. After enterClosingInventory puts the focus on the
// opening box, the Tab moves on from that box.
void SettlementTab::queueTab() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        QWidget* focus = window()->focusWidget();
        // With no focused widget in the window, nothing is sent.
        if (!focus) return;
        // A press and then a release are sent straight to the focused widget, as a typed Tab
        // arrives.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &release);
      },
      Qt::QueuedConnection);
}

bool SettlementTab::confirmInventory(QLineEdit* box) {
  InventoryEntry entry;
  try {
    // Both boxes are read as they stand, whichever one got Enter, and the profit is built on
    // NetCumulative from the last display; `box` only chooses which box gets its text back.
    entry = ConfirmInventory(statement_.NetCumulative, Text(ui_.opening), Text(ui_.closing),
                             box == ui_.opening ? InventoryBox::Opening : InventoryBox::Closing);
  } catch (const CurrencyOverflow&) {
    dialogs_.message(Utf8(InventoryOutOfRange()), Buttons::Ok, Icon::Warning);
    return false;
  }
  // Nothing is changed before this point, so a rejected figure leaves the boxes, Label79 and
  // PreTaxProfit as they were.
  PreTaxProfit = entry.preTaxProfit;
  box->setText(Utf8(entry.boxText));
  // The pattern groups thousands and shows no decimals: 1234567 shows as 1,234,567.
  ui_.preTaxProfit->setText(Utf8(Format(PreTaxProfit, "#,##0")));
  return true;
}

void SettlementTab::enterOpeningInventory() {
  // After a rejected figure, the prompt and the focus stay as they are so the user can type again.
  if (!confirmInventory(ui_.opening)) return;
  queueTab();
  ui_.prompt->setText(Utf8(kEnterClosing));
}

void SettlementTab::enterClosingInventory() {
  if (!confirmInventory(ui_.closing)) return;
  queueTab();
  ui_.prompt->setText(Utf8(kEnterClosing));
  // Once both inventories are in, the show command reads 再表示, the prompt says to click it to start
  // over, and the focus returns to the opening box.
  ui_.show->setText(Utf8(kShowAgain));
  ui_.prompt->setText(Utf8(kStartOver));
  ui_.opening->setFocus();
}

// --- printing --------------------------------------------------------------------

void SettlementTab::printStatement() {
  // The answer is stored in the shared state as well as checked; any answer but OK ends printing
  // here.
  state_.PrintAnswer = static_cast<std::int16_t>(dialogs_.message(Utf8(kPrintQuestion), Buttons::OkCancel));
  if (state_.PrintAnswer != kAnswerOk) return;

  SettlementPageInput input;
  // The page takes the texts the tab shows rather than fresh figures: the first kStatementKinds
  // total labels, the two boxes, the profit and the tax.
  input.yearFolder = state_.settings.YearFolder;
  // The printing date, with the month and day padded to two digits.
  input.date = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString();
  for (int k = 0; k < kStatementKinds; ++k) input.yearTotalCaptions[k] = Text(ui_.totals[k]);
  input.openingInventory = Text(ui_.opening);
  input.closingInventory = Text(ui_.closing);
  input.preTaxProfit = Text(ui_.preTaxProfit);
  input.taxDue = Text(ui_.taxDue);

  PrintedPage page;
  try {
    // A figure too wide for the page stops printing with a message before PrintDocument is called.
    page = SettlementPage(statement_, input);
  } catch (const PageFigureTooLarge& e) {
    dialogs_.message(Utf8(FigureTooLargeToPrint(e.figure)), Buttons::Ok, Icon::Warning);
    return;
  }
  // PrintDocument gets a callback that draws the prepared page on the surface it provides.
  PrintDocument(dialogs_, printSurfaces_, Utf8(kDocumentName), [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
}

// --- the windows of the year for the tax office ---------------------------------

namespace {

// Brings the window up with the books read afresh, made by `make` when it is
// not open.
template <class Window, class Make>
void OpenOrRaise(QPointer<Window>& window, const TaxRates& rates, Make make) {
  // A QPointer turns null when its window is destroyed, so a closed window is made anew, while an
  // open one is refreshed with the current rates.
  if (window) {
    window->refresh(rates);
  } else {
    window = make();
    window->show();
    window->open();
  }
  // Either way, the window is brought to the front and activated.
  window->raise();
  window->activateWindow();
}

}  // namespace

int SettlementTab::businessYear(YearWindow window) {
  // A result of 0 means the folder name gives no year; the message names the window asked for and
  // the folder.
  const int year = BusinessYearOf(state_.settings.YearFolder);
  if (year == 0)
    dialogs_.message(Utf8(YearOfFolderUnknown(window, state_.settings.YearFolder)), Buttons::Ok, Icon::Warning);
  return year;
}

void SettlementTab::openConsumptionTax() {
  const int year = businessYear(YearWindow::ConsumptionTax);
  if (year == 0) return;
  // The year and the data folder are passed only when the window is made; a later refresh passes
  // only the rates.
  OpenOrRaise(consumptionTax_, state_.Rates(), [&] {
    return new ConsumptionTaxWindow(state_.DataDir(), year, state_.Rates(), dialogs_, printSurfaces_, this);
  });
}

void SettlementTab::openIncomeStatement() {
  const int year = businessYear(YearWindow::IncomeStatement);
  if (year == 0) return;
  OpenOrRaise(incomeStatement_, state_.Rates(), [&] {
    // The window asks for the inventory texts through this callback, so it gets the boxes as they
    // stand at that moment, not as they were when it opened.
    return new IncomeStatementWindow(state_.DataDir(), state_.AppDir(), year, state_.Rates(), dialogs_,
                                     printSurfaces_, chooseFile_,
                                     [this] { return InventoryTexts{Text(ui_.opening), Text(ui_.closing)}; }, this);
  });
}

}  // namespace tarvelo
