/*
 * Drives the consumption-tax window. The constructor builds the controls and connects each one to
 * a handler. open() then loads the saved settings, the books and the figures, in that order. Two
 * copies of the settings are kept: edited_ follows every change made in the controls, while
 * inForce_ is what the figures are computed from, and only a successful save copies edited_ onto
 * inForce_. showFigures() rebuilds sheet_ from books_ and inForce_, and print() draws that same
 * sheet_, so printing is enabled only while a sheet exists. refresh() rereads the books at new
 * rates and leaves both copies of the settings as they are.
 */
#include "settlement/consumption_tax_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "core/messages.h"
#include "core/tax_messages.h"
#include "platform/controls.h"
#include "platform/print_document.h"
#include "platform/printed_page_drawer.h"
#include "platform/twips.h"
#include "platform/utf8.h"
#include "settlement/consumption_tax_return.h"
#include "settlement/consumption_tax_year.h"
#include "settlement/item_picker.h"
#include "settlement/item_rows.h"
#include "settlement/year_settings_save.h"

namespace tarvelo {

namespace {

constexpr const char* kWhat = "消費税の計算";
constexpr const char* kDocumentName = "消費税の計算書";

// Builds the warning shown both when the books cannot be read and when the figures cannot be
// computed.
QString CannotShowMessage(const std::exception& e) { return Utf8(CannotShowYearFigures(kWhat, e)); }

}  // namespace

ConsumptionTaxWindow::ConsumptionTaxWindow(std::string dataDir, int year, TaxRates rates, Dialogs& dialogs,
                                           PrintSurfaceFactory printSurfaces, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dataDir_(std::move(dataDir)),
      year_(year),
      rates_(std::move(rates)),
      dialogs_(dialogs),
      printSurfaces_(std::move(printSurfaces)) {
  setObjectName(QStringLiteral("Shohizei"));
  setWindowTitle(Utf8(kWhat));
  // Closing the window deletes it, and any choices in edited_ that were not saved are lost with
  // it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TwipsSize(kConsumptionTaxWindowWidth, kConsumptionTaxWindowHeight));
  ui_ = BuildConsumptionTaxControls(this);
  ui_.heading->setText(Utf8(std::to_string(year_) + "年分の消費税"));
  // activated and clicked fire only on the user's own action, not on setCurrentIndex or
  // setChecked, so showSettings and showChosenItem can fill the controls without writing back into
  // edited_.
  connect(ui_.businessClass, &QComboBox::activated, this, &ConsumptionTaxWindow::chooseBusinessClass);
  connect(ui_.itemClass, &QComboBox::activated, this, &ConsumptionTaxWindow::chooseItemClass);
  connect(ui_.unregistered, &QCheckBox::clicked, this, &ConsumptionTaxWindow::markUnregistered);
  connect(ui_.items, &ItemPicker::itemChosen, this, &ConsumptionTaxWindow::showChosenItem);
  connect(ui_.save, &QPushButton::clicked, this, &ConsumptionTaxWindow::save);
  connect(ui_.print, &QPushButton::clicked, this, &ConsumptionTaxWindow::print);
}

void ConsumptionTaxWindow::open() {
  // A non-empty problem says why the file could not be used; it is told once here, and the
  // settings returned with it are still used.
  inForce_ = ReadConsumptionTaxSettings(dataDir_);
  if (!inForce_.problem.empty()) dialogs_.message(Utf8(inForce_.problem), Buttons::Ok, Icon::Warning);
  // edited_ starts equal to inForce_, so the controls show the same settings the figures use.
  edited_ = inForce_;
  showSettings();
  readBooks();
  showFigures();
}

void ConsumptionTaxWindow::refresh(const TaxRates& rates) {
  // Only the rates and books change here; unsaved choices in edited_ survive a refresh.
  rates_ = rates;
  readBooks();
  showFigures();
}

void ConsumptionTaxWindow::readBooks() {
  try {
    books_ = ReadSettlementLedgers(dataDir_);
  } catch (const std::exception& e) {
    // Dropping the old books means a failed read cannot leave stale figures; showFigures then
    // shows empty lists and disables printing.
    books_.reset();
    dialogs_.message(CannotShowMessage(e), Buttons::Ok, Icon::Warning);
  }
  ui_.items->setItems(books_ ? ItemsOfBooks(*books_) : std::vector<ItemKey>{});
}

void ConsumptionTaxWindow::showFigures() {
  // Cleared first so that a failed computation leaves no sheet on view and printing disabled.
  sheet_.reset();
  if (books_) {
    try {
      // Computed from inForce_, never edited_: choices take effect on the figures only once saved.
      const ConsumptionTaxYear year = ConsumptionTaxYearOf(*books_, rates_, inForce_, year_);
      sheet_ = SheetOf(year, ComputeReturn(year), inForce_);
    } catch (const std::exception& e) {
      dialogs_.message(CannotShowMessage(e), Buttons::Ok, Icon::Warning);
    }
  }
  ShowLines(ui_.rates, sheet_ ? sheet_->rates.lines : std::vector<std::string>{});
  ShowLines(ui_.methods, sheet_ ? sheet_->methods.lines : std::vector<std::string>{});
  ui_.print->setEnabled(sheet_.has_value());
}

void ConsumptionTaxWindow::showSettings() {
  // Combo index 0 is class 1, so class 3 shows as index 2; no class gives -1, an empty selection.
  ui_.businessClass->setCurrentIndex(edited_.businessClass ? *edited_.businessClass - 1 : -1);
  showChosenItem();
}

void ConsumptionTaxWindow::showChosenItem() {
  const std::optional<ItemKey> item = ui_.items->chosen();
  if (!item) return;
  // Sales items carry a sales class; items of the other kinds carry the unregistered mark instead.
  if (item->kind == "URI") {
    const auto own = edited_.salesClass.find(item->name);
    // An item with no entry shows index 0, which means no class chosen; chooseItemClass never
    // stores 0.
    ui_.itemClass->setCurrentIndex(own == edited_.salesClass.end() ? 0 : own->second);
  } else {
    ui_.unregistered->setChecked(edited_.isUnregistered(*item));
  }
}

void ConsumptionTaxWindow::chooseBusinessClass(int index) {
  // The reverse of showSettings: index 2 stores class 3. An index of -1 (nothing chosen) leaves
  // the class as it was.
  if (index >= 0) edited_.businessClass = index + 1;
}

void ConsumptionTaxWindow::chooseItemClass(int index) {
  const std::optional<ItemKey> item = ui_.items->chosen();
  if (!item) return;
  // Index 0 means "not chosen", so the entry is removed rather than stored as 0.
  if (index <= 0)
    edited_.salesClass.erase(item->name);
  else
    edited_.salesClass[item->name] = index;
}

void ConsumptionTaxWindow::markUnregistered(bool unregistered) {
  const std::optional<ItemKey> item = ui_.items->chosen();
  if (!item) return;
  // A set, so marking an item twice or unmarking an unmarked item changes nothing.
  if (unregistered)
    edited_.unregistered.insert(*item);
  else
    edited_.unregistered.erase(*item);
}

void ConsumptionTaxWindow::save() {
  // When the save does not succeed, nothing changes: the figures keep the old settings and edited_
  // keeps the choices.
  if (!SaveYearSettingsFile(dialogs_, dataDir_, YearSettingsFile::ConsumptionTax,
                            [this] { WriteConsumptionTaxSettings(dataDir_, edited_); }))
    return;
  // The problem read with the old file no longer describes what was just written, so it is cleared
  // before the edits come into force.
  edited_.problem.clear();
  inForce_ = edited_;
  // The new settings apply to the books already read; they are not read again.
  showFigures();
}

void ConsumptionTaxWindow::print() {
  if (!sheet_) return;
  // Any answer but OK leaves without printing.
  if (dialogs_.message(Utf8(YearWindowPrintQuestion(YearWindow::ConsumptionTax)), Buttons::OkCancel) != kAnswerOk) return;
  // The print date as four-digit year, month and day, zero-padded and separated by slashes.
  const std::string date = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString();
  const PrintedPage page = ConsumptionTaxPage(*sheet_, year_, date);
  // The page is laid out once here; the callback only draws it onto the surface it is given.
  PrintDocument(dialogs_, printSurfaces_, Utf8(kDocumentName),
                [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
}

}  // namespace tarvelo
