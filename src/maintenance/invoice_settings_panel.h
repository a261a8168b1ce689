#pragma once
// The invoice registration form of the maintenance tab (heading
// "インボイス(適格請求書)"): the registration number and the text printed as
// what was sold, saved into "invoice.dat" of the year folder. A number saved
// here makes the next invoice a qualified one; an empty box ends that.
#include <QFrame>

#include "ledger/settings.h"
#include "platform/dialogs.h"

class QLineEdit;
class QPushButton;

namespace tarvelo {

struct InvoiceSettingsControls {
  QLineEdit* regNo = nullptr;    // InvoiceRegNo
  QLineEdit* content = nullptr;  // InvoiceContent
  QPushButton* save = nullptr;   // InvoiceSave "登録"
};

// Creates the controls as children of `panel`.
InvoiceSettingsControls BuildInvoiceSettingsControls(QWidget* panel);

class InvoiceSettingsPanel : public QFrame {
  Q_OBJECT
 public:
  InvoiceSettingsPanel(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the registration read when the main window opened.
  void showSettings();

 private:
  void save();

  Settings& settings_;
  Dialogs& dialogs_;
  InvoiceSettingsControls ui_;
};

}  // namespace tarvelo
