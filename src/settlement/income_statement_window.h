#pragma once
// The window "収支内訳書": the year's figures under the headings of the tax
// office's income statement form (収支内訳書（一般用）), line by line as the
// form has them, from the books of the year folder and the settlement tab's
// two inventory figures; beside them the heading of each item and the two
// figures the user types for the form, kept in "kamoku.dat"; the page of it
// printed, and the year written as a journal file for the accountant's
// program. A window of its own beside the main window, not modal; its
// figures are text the user can select and copy into the form.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ledger/heading_settings.h"
#include "ledger/tax_rates.h"
#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "platform/save_file_chooser.h"
#include "settlement/income_statement.h"
#include "settlement/income_statement_controls.h"
#include "settlement/item_choice_list.h"
#include "settlement/statement.h"

namespace tarvelo {

// The texts of the settlement tab's inventory boxes as they stand.
struct InventoryTexts {
  std::string opening;  // Text6
  std::string closing;  // Text7
};

class IncomeStatementWindow : public QWidget {
  Q_OBJECT
 public:
  // For the year folder `dataDir` of the business year `year` in the
  // program folder `appDir` (where the journal file is offered).
  // `inventory` gives the tab's boxes whenever the figures are computed;
  // `chooseFile` asks where the journal goes.
  IncomeStatementWindow(std::string dataDir, std::string appDir, int year, TaxRates rates, Dialogs& dialogs,
                        PrintSurfaceFactory printSurfaces, SaveFileChooser chooseFile,
                        std::function<InventoryTexts()> inventory, QWidget* parent = nullptr);

  // Reads the settings (telling once why "kamoku.dat" cannot be used) and
  // the books, and shows the figures.
  void open();
  // Reads the books afresh at `rates` and shows the figures again with the
  // inventory as it stands; the settings stay as the window holds them.
  void refresh(const TaxRates& rates);

 private:
  // Reads the books; on failure tells why and shows no figures.
  void readBooks();
  // The figures of the books with the settings in force.
  void showFigures();
  // A row per item of the books, each with its heading as edited.
  void showItems();
  // The drop-downs offer the headings again (after the user's own changed).
  void offerHeadings();
  ItemChoiceList::ChoicesOf headingChoices() const;
  ItemChoiceList::ChosenOf chosenHeading() const;
  void showTypedFigures();
  void showFreeRows();
  // The names of the expense items in file order.
  std::vector<std::string> expenseNames() const;

  void chooseHeading(std::size_t item, const QString& heading);
  void addHeading();
  void save();
  void print();
  void exportJournal();

  std::string dataDir_;
  std::string appDir_;
  int year_;
  TaxRates rates_;
  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
  SaveFileChooser chooseFile_;
  std::function<InventoryTexts()> inventory_;
  IncomeStatementControls ui_;

  std::optional<SettlementLedgers> books_;  // none when they could not be read
  FormHeadingSettings inForce_;             // what the figures use: as saved (or the defaults)
  FormHeadingSettings edited_;              // the headings the drop-downs show, saved by "登録"
  // The expense headings of the user's own the drop-downs offer: those in
  // force and those added since; "登録" keeps those an item stands under.
  std::vector<std::string> userHeadings_;
  std::optional<IncomeStatement> statement_;  // the figures on view
};

}  // namespace tarvelo
