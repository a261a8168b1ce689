#include "maintenance/invoice_settings_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/messages.h"
#include "ledger/invoice_settings.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

InvoiceSettingsPanel::InvoiceSettingsPanel(Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), settings_(settings), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  ui_ = BuildInvoiceSettingsControls(this);
  connect(ui_.save, &QPushButton::clicked, this, &InvoiceSettingsPanel::save);
}

InvoiceSettingsControls BuildInvoiceSettingsControls(QWidget* panel) {
  InvoiceSettingsControls ui;
  // The heading with the button on its row, then the two boxes side by side.
  MakeLabel(panel, "InvoiceHeading", Utf8("インボイス(適格請求書)"), 120, 90, 3000, 360,
            Look().withFont(HeadingFont()));
  ui.save = MakeCommandButton(panel, "InvoiceSave", Utf8("登録"), 4080, 60, 1320, 420);
  const Look caption = Look().withAlign(Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(panel, "InvoiceRegNoCaption", Utf8("登録番号:"), 60, 540, 900, 330, caption);
  ui.regNo = MakeBox(panel, "InvoiceRegNo", 1020, 540, 1800, 330);
  MakeLabel(panel, "InvoiceContentCaption", Utf8("取引内容:"), 2880, 540, 900, 330, caption);
  ui.content = MakeBox(panel, "InvoiceContent", 3840, 540, 1560, 330);
  ui.content->setText(Utf8(kDefaultInvoiceContent));
  return ui;
}

void InvoiceSettingsPanel::showSettings() {
  ui_.regNo->setText(QString::fromStdString(settings_.invoice.RegNo));
  ui_.content->setText(QString::fromStdString(settings_.invoice.Content));
}

void InvoiceSettingsPanel::save() {
  // Everything is checked before anything is written; a refusal leaves the
  // file and the registration in force as they were.
  const TypedRegNo typed = ReadRegistrationNumber(ui_.regNo->text().toStdString());
  if (typed.form == RegNoForm::Malformed) {
    dialogs_.message(Utf8(RegistrationNumberRefused()), Buttons::Ok, Icon::Warning);
    return;
  }
  const std::string content = ui_.content->text().toStdString();
  if (const std::string problem = InvoiceContentProblem(content); !problem.empty()) {
    dialogs_.message(Utf8(problem), Buttons::Ok, Icon::Warning);
    return;
  }
  if (typed.form == RegNoForm::WrongCheckDigit &&
      dialogs_.message(Utf8(RegistrationCheckDigitQuestion()), Buttons::OkCancel, Icon::Warning,
                       DefaultButton::Cancel) != kAnswerOk)
    return;

  if (settings_.DataDir.empty()) {
    dialogs_.message(Utf8(NoYearFolder(YearFolderTask::Register)), Buttons::Ok, Icon::Warning);
    return;
  }
  const InvoiceSettings invoice{typed.number, content, {}};
  try {
    // A year folder not yet made gets made, as the user information does.
    std::error_code ignored;
    std::filesystem::create_directories(settings_.DataDir, ignored);
    WriteInvoiceSettings(settings_.DataDir, invoice);
  } catch (const SavedUnconfirmed& e) {
    dialogs_.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);  // the new file is in place: it is in force
  } catch (const Error& e) {
    dialogs_.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);
    return;
  }
  settings_.invoice = invoice;
  ui_.regNo->setText(QString::fromStdString(invoice.RegNo));
}

}  // namespace tarvelo
