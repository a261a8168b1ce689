#pragma once
// Reads what an invoice bills from the month files: the chosen customer's
// row of the chosen month and, for a customer with a closing day, the same
// customer's row of the month before.
#include <string>

#include "core/currency.h"
#include "invoice/invoice_figures.h"
#include "ledger/tax_rates.h"

namespace tarvelo {

// The customer as chosen on the entry tab.
struct InvoiceCustomer {
  std::string fileKind;   // "URI"
  std::string fileMonth;  // "-1" .. "-12"
  int row = 0;            // row of the item in the month file, 1-based
  std::string name;       // the item's name when it was chosen
};

struct InvoiceData {
  std::string name;
  std::string attr;
  InvoiceFigures figures;
};

// Reads the month files afresh from `dataDir`; neither file is written and
// the shared month table is not touched. Throws Error with a message for the
// user (naming the file and the reason) when the chosen month file is damaged
// or its row does not hold the customer, when the attribute names no closing
// day, when the month before is missing, damaged or holds another item in
// that row, or when a figure leaves the range of Currency. Each month's days
// are billed at the customer's rate of that month.
InvoiceData LoadInvoice(const std::string& dataDir, const InvoiceCustomer& customer, const TaxRates& rates);

}  // namespace tarvelo
