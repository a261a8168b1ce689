/*
 * Runs the income statement window. open reads the headings file into inForce_ and a working copy
 * edited_, reads the books, and fills the item list, the typed figures, the free-row text and the
 * figures; refresh repeats only the book-dependent steps. The drop-downs change only edited_, and
 * addHeading changes only userHeadings_. save writes edited_ with the typed figures and makes it
 * the settings in force, so the figures change only after saving. If the books cannot be read,
 * export is disabled, and showFigures leaves printing disabled.
 */
#include "settlement/income_statement_window.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/error.h"
#include "core/number_format.h"
#include "core/tax_messages.h"
#include "ledger/consumption_tax_settings.h"
#include "platform/controls.h"
#include "platform/print_document.h"
#include "platform/printed_page_drawer.h"
#include "platform/twips.h"
#include "platform/utf8.h"
#include "settlement/accountant_journal.h"
#include "settlement/income_statement_page.h"
#include "settlement/income_statement_sheet.h"
#include "settlement/item_choice_list.h"
#include "settlement/item_rows.h"
#include "settlement/year_settings_save.h"

namespace tarvelo {

namespace {

constexpr const char* kWhat = "収支内訳書";
constexpr const char* kDocumentName = "収支内訳書";

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

QString AmountText(const Currency& amount) { return Utf8(Format(amount, "#,##0")); }

}  // namespace

IncomeStatementWindow::IncomeStatementWindow(std::string dataDir, std::string appDir, int year, TaxRates rates,
                                             Dialogs& dialogs, PrintSurfaceFactory printSurfaces,
                                             SaveFileChooser chooseFile, std::function<InventoryTexts()> inventory,
                                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      dataDir_(std::move(dataDir)),
      appDir_(std::move(appDir)),
      year_(year),
      rates_(std::move(rates)),
      dialogs_(dialogs),
      printSurfaces_(std::move(printSurfaces)),
      chooseFile_(std::move(chooseFile)),
      inventory_(std::move(inventory)) {
  setObjectName(QStringLiteral("Shushi"));
  setWindowTitle(Utf8(kWhat));
  // Closing the window deletes it, so whoever opened it must not use the pointer after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TwipsSize(kIncomeStatementWindowWidth, kIncomeStatementWindowHeight));
  ui_ = BuildIncomeStatementControls(this);
  ui_.heading->setText(Utf8(std::to_string(year_) + "年分 " + std::string(GeneralIncomeForm().title)));
  connect(ui_.items, &ItemChoiceList::chosen, this, &IncomeStatementWindow::chooseHeading);
  connect(ui_.addHeading, &QPushButton::clicked, this, &IncomeStatementWindow::addHeading);
  // Enter in the new-heading box adds the heading just as the button does.
  connect(ui_.newHeading, &QLineEdit::returnPressed, this, &IncomeStatementWindow::addHeading);
  connect(ui_.save, &QPushButton::clicked, this, &IncomeStatementWindow::save);
  connect(ui_.print, &QPushButton::clicked, this, &IncomeStatementWindow::print);
  connect(ui_.exportJournal, &QPushButton::clicked, this, &IncomeStatementWindow::exportJournal);
}

void IncomeStatementWindow::open() {
  inForce_ = ReadFormHeadings(dataDir_);
  if (!inForce_.problem.empty()) dialogs_.message(Utf8(inForce_.problem), Buttons::Ok, Icon::Warning);
  // The drop-downs start from the saved headings; the two copies part only when the user picks a
  // heading.
  edited_ = inForce_;
  readBooks();
  // This must come after readBooks, since expenseNames reads books_. When the books could not be
  // read, the names are empty.
  userHeadings_ = UserHeadingsInUse(inForce_, expenseNames());
  // The item rows ask headingChoices for their choices, which reads userHeadings_, so that list
  // must be set first.
  showItems();
  showTypedFigures();
  showFreeRows();
  showFigures();
}

void IncomeStatementWindow::refresh(const TaxRates& rates) {
  // Neither the settings file nor userHeadings_ is read again here, so unsaved choices in edited_
  // survive a refresh.
  rates_ = rates;
  readBooks();
  showItems();
  showFigures();
}

void IncomeStatementWindow::readBooks() {
  try {
    books_ = ReadSettlementLedgers(dataDir_);
  } catch (const std::exception& e) {
    // A failed reread must not leave the earlier books standing behind the figures and the export.
    books_.reset();
    dialogs_.message(Utf8(CannotShowYearFigures(kWhat, e)), Buttons::Ok, Icon::Warning);
  }
  ui_.exportJournal->setEnabled(books_.has_value());
}

std::vector<std::string> IncomeStatementWindow::expenseNames() const {
  std::vector<std::string> names;
  if (books_)
    for (const KindYear::Row& row : (*books_)[kExpensesKind].rows) names.push_back(row.name);
  return names;
}

void IncomeStatementWindow::showFigures() {
  // Cleared first so that any failure below shows an empty list and leaves Print disabled, rather
  // than showing stale figures.
  statement_.reset();
  if (books_) {
    try {
      // The boxes are asked at each computation, so a refresh uses the inventory as typed at that
      // moment.
      const InventoryTexts typed = inventory_();
      const StockFigures stock = StockOf(typed.opening, typed.closing);
      // The computation uses inForce_, not edited_, so headings picked but not yet saved do not
      // move the figures.
      statement_ = ComputeIncomeStatement(*books_, rates_, inForce_, stock.opening, stock.closing);
    } catch (const std::exception& e) {
      dialogs_.message(Utf8(CannotShowYearFigures(kWhat, e)), Buttons::Ok, Icon::Warning);
    }
  }
  ShowLines(ui_.lines, statement_ ? IncomeStatementScreenLines(*statement_) : std::vector<std::string>{});
  ui_.print->setEnabled(statement_.has_value());
}

void IncomeStatementWindow::showItems() {
  ui_.items->setItems(books_ ? ItemsOfBooks(*books_) : std::vector<ItemKey>{}, headingChoices(), chosenHeading());
}

void IncomeStatementWindow::offerHeadings() {
  ui_.items->setChoices(headingChoices(), chosenHeading());
  showFreeRows();
}

ItemChoiceList::ChoicesOf IncomeStatementWindow::headingChoices() const {
  // The lambda reads userHeadings_ at each call, so setChoices after addHeading sees the new
  // heading.
  return [this](const ItemKey& item) { return HeadingChoices(GeneralIncomeForm(), item.kind, userHeadings_); };
}

ItemChoiceList::ChosenOf IncomeStatementWindow::chosenHeading() const {
  return [this](const ItemKey& item) { return HeadingOf(edited_, item); };
}

void IncomeStatementWindow::showTypedFigures() {
  ui_.householdUse->setText(AmountText(edited_.householdUse));
  ui_.familyEmployeeDeduction->setText(AmountText(edited_.familyEmployeeDeduction));
}

void IncomeStatementWindow::showFreeRows() {
  ui_.freeRows->setText(Utf8(FreeUserRowsText(GeneralIncomeForm(), userHeadings_.size())));
}

void IncomeStatementWindow::chooseHeading(std::size_t item, const QString& heading) {
  // The index is the row's position in the list's items, which are in the order the window gave to
  // setItems.
  SetHeading(edited_, ui_.items->items()[item], heading.toStdString());
}

void IncomeStatementWindow::addHeading() {
  // The typed heading is checked against those already offered. On a problem, the text stays in
  // the box for correction.
  const TypedHeading typed = ReadTypedUserHeading(Text(ui_.newHeading), userHeadings_);
  if (!typed.problem.empty()) {
    dialogs_.message(Utf8(typed.problem), Buttons::Ok, Icon::Warning);
    return;
  }
  // The heading is only offered from now on; save keeps it only if some item was set to it.
  userHeadings_.push_back(typed.heading);
  ui_.newHeading->clear();
  offerHeadings();
}

void IncomeStatementWindow::save() {
  // The two typed figures first: a figure that is not one saves nothing.
  FormHeadingSettings toSave = edited_;
  // Only the items of the books keep a record: a heading of the user's own
  // held by an item no longer in the books would take a free row unseen.
  if (books_) {
    // The records are filtered only when the books were read; otherwise every record is written
    // back as it was.
    const std::vector<ItemKey> items = ItemsOfBooks(*books_);
    std::erase_if(toSave.headings, [&items](const auto& record) {
      return std::find(items.begin(), items.end(), record.first) == items.end();
    });
  }
  const struct {
    QLineEdit* box;
    std::string_view figure;
    // A reference into toSave, so the loop below fills the copy to be written directly.
    Currency& amount;
  } typedFigures[] = {{ui_.householdUse, form_line::kHouseholdUse, toSave.householdUse},
                      {ui_.familyEmployeeDeduction, form_line::kFamilyEmployeeDeduction,
                       toSave.familyEmployeeDeduction}};
  for (const auto& typed : typedFigures) {
    // The first box that is not accepted stops the save with focus on it. edited_ is left as it
    // was, so the filter above costs nothing.
    const std::optional<Currency> amount = ReadTypedFormAmount(Text(typed.box));
    if (!amount) {
      dialogs_.message(Utf8(FormAmountRefused(std::string(typed.figure), Text(typed.box))), Buttons::Ok,
                       Icon::Warning);
      typed.box->setFocus();
      return;
    }
    typed.amount = *amount;
  }
  // When the write does not succeed, the window's state is left as before, so the user can try
  // again.
  if (!SaveYearSettingsFile(dialogs_, dataDir_, YearSettingsFile::FormHeadings,
                            [&] { WriteFormHeadings(dataDir_, toSave); }))
    return;
  // The copy now in force carries no problem text left over from reading the file.
  toSave.problem.clear();
  edited_ = toSave;
  inForce_ = toSave;
  // A heading of the user's own that no item took is not kept.
  userHeadings_ = UserHeadingsInUse(inForce_, expenseNames());
  offerHeadings();
  showTypedFigures();
  // The figures are recomputed because the settings in force have just changed.
  showFigures();
}

void IncomeStatementWindow::print() {
  // Print is enabled only with figures on view; this guard keeps a call without them harmless.
  if (!statement_) return;
  if (dialogs_.message(Utf8(YearWindowPrintQuestion(YearWindow::IncomeStatement)), Buttons::OkCancel) != kAnswerOk)
    return;
  const std::string date = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString();
  // The short date form yyyy/MM/dd and the window's business year go to the page's title lines.
  const PrintedPage page = IncomeStatementPage(*statement_, {year_, date});
  PrintDocument(dialogs_, printSurfaces_, Utf8(kDocumentName),
                [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
}

void IncomeStatementWindow::exportJournal() {
  const std::filesystem::path offered = std::filesystem::path(appDir_) / JournalFileName(year_);
  const QString chosen = chooseFile_(this, Utf8(offered.string()));
  // An empty answer means the user dismissed the file chooser, so nothing is written.
  if (chosen.isEmpty()) return;
  const std::string file = chosen.toStdString();
  // Which sellers have no registration number decides the tax class of
  // their lines: a journal is not written on a guess.
  const ConsumptionTaxSettings tax = ReadConsumptionTaxSettings(dataDir_);
  if (!tax.problem.empty()) {
    dialogs_.message(Utf8(JournalNotWritten(tax.problem)), Buttons::Ok, Icon::Warning);
    return;
  }
  try {
    // The journal is made from the year folder on disk with the saved settings in inForce_, not
    // from books_ or unsaved choices.
    const Journal journal = MakeJournal(dataDir_, {year_, rates_, inForce_, tax.unregistered});
    try {
      WriteJournal(file, journal);
    } catch (const SavedUnconfirmed& e) {
      dialogs_.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);  // the file is in place
    }
    dialogs_.message(Utf8(JournalWritten(file, journal.lines)));
  } catch (const std::exception& e) {
    dialogs_.message(Utf8(JournalNotWritten(YearFiguresFault(e))), Buttons::Ok, Icon::Warning);
  }
}

}  // namespace tarvelo
