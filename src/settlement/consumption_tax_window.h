#pragma once
// The window "消費税の計算": the year's consumption tax as the return computes
// it, from the books of the year folder, under every method side by side,
// with the settings of "shohizei.dat" beside the figures and the page of it
// all printed on request. A window of its own beside the main window, not
// modal; its figures are text the user can select and copy into the return.
#include <QWidget>
#include <optional>
#include <string>

#include "ledger/consumption_tax_settings.h"
#include "ledger/tax_rates.h"
#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "settlement/consumption_tax_controls.h"
#include "settlement/consumption_tax_sheet.h"
#include "settlement/statement.h"

namespace tarvelo {

class ConsumptionTaxWindow : public QWidget {
  Q_OBJECT
 public:
  // For the year folder `dataDir` of the business year `year`.
  ConsumptionTaxWindow(std::string dataDir, int year, TaxRates rates, Dialogs& dialogs,
                       PrintSurfaceFactory printSurfaces, QWidget* parent = nullptr);

  // Reads the settings (telling once why "shohizei.dat" cannot be used) and
  // the books, and shows the figures.
  void open();
  // Reads the books afresh at `rates` and shows the figures again; the
  // settings stay as the window holds them.
  void refresh(const TaxRates& rates);

 private:
  // Reads the books; on failure tells why and shows no figures.
  void readBooks();
  // The figures of the books with the settings in force.
  void showFigures();
  void showSettings();
  void showChosenItem();

  void chooseBusinessClass(int index);
  void chooseItemClass(int index);
  void markUnregistered(bool unregistered);
  void save();
  void print();

  std::string dataDir_;
  int year_;
  TaxRates rates_;
  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
  ConsumptionTaxControls ui_;

  std::optional<SettlementLedgers> books_;  // none when they could not be read
  ConsumptionTaxSettings inForce_;          // what the figures use: as saved (or the defaults)
  ConsumptionTaxSettings edited_;           // what the controls show, saved by "登録"
  std::optional<ConsumptionTaxSheet> sheet_;  // the texts on view
};

}  // namespace tarvelo
