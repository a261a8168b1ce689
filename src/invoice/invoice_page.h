#pragma once
// The printed invoice laid out as a printed page: its texts from the title
// down to the footer, then its rules and frames, all in the one font of the
// printed pages.
#include <string>

#include "core/printed_page.h"
#include "invoice/invoice_figures.h"
#include "ledger/settings.h"

namespace tarvelo {

// What the invoice shows.
struct InvoiceSheet {
  std::string customer;  // the item name
  UserInfo user;         // the sender and the bank account
  int month = 1;         // the chosen month, 1 .. 12
  std::string date;      // today in the short date form
  InvoiceFigures figures;
};

// The whole page. Throws Error (a message for the user) when an amount has
// more digits than its printed column holds: a cut amount would bill a
// different sum.
PrintedPage LayOutInvoice(const InvoiceSheet& sheet);

}  // namespace tarvelo
