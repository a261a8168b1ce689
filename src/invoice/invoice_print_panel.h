#pragma once
// Printing of the invoice of one credit customer through the one print
// routine: confirmation, the billing figures read afresh, the page drawn on a
// print surface, the outcome told to the user.
#include <QDate>
#include <QTime>
#include <functional>
#include <string>

#include "invoice/invoice_page.h"
#include "invoice/invoice_source.h"
#include "ledger/invoice_settings.h"
#include "ledger/settings.h"
#include "platform/dialogs.h"
#include "platform/print_surface.h"

namespace tarvelo {

struct InvoiceJob {
  std::string dataDir;
  InvoiceCustomer customer;
  TaxRates rates;
  UserInfo user;
  QDate today;
  InvoiceSettings invoice;  // with a registration number the page is a qualified invoice
  QTime now = QTime::currentTime();  // with `today` the time the kept copy is named by
};

enum class InvoiceOutcome {
  Cancelled,    // the user answered Cancel; nothing was read or shown
  Refused,      // the figures could not be read or printed, or no copy kept; one message told why
  PrintFailed,  // the page was drawn but could not be output, its copy was taken back; one message told why
  Printed,
};

// Asks "請求書の印刷を行います"; on OK reads the billing figures, hands them to
// `showFigures` (the entry display shows the billed period while the page is
// printed), keeps a copy of the page as a PDF in "請求書控" of the year folder
// with its line in the index, and only then prints the page: a qualified
// invoice for a registered seller, today's page otherwise. An invoice whose
// copy cannot be kept is not printed (Refused, with a message saying why),
// nor is a qualified one without the seller's company name or a tax rate; a
// copy whose page then cannot be printed is taken back again.
InvoiceOutcome PrintInvoice(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const InvoiceJob& job,
                            const std::function<void(const InvoiceFigures&)>& showFigures);

}  // namespace tarvelo
