#pragma once
// The printed invoice laid out as a printed page: its texts from the title
// down to the footer, then its rules and frames, all in the one font of the
// printed pages.
#include <optional>
#include <string>

#include "core/printed_page.h"
#include "invoice/invoice_figures.h"
#include "invoice/invoice_period.h"
#include "ledger/settings.h"

namespace tarvelo {

// What a qualified invoice adds for a registered seller.
struct QualifiedPart {
  std::string regNo;  // "T" and 13 digits
  InvoicePeriod period;
  std::string content;   // what was sold
  Currency taxRate;      // the rate of figures without lines per rate, in percent
  bool taxFree = false;  // the customer's tax mode is neither "外" nor "内"
};

// What the invoice shows.
struct InvoiceSheet {
  std::string customer;  // the item name
  UserInfo user;         // the sender and the bank account
  int month = 1;         // the chosen month, 1 .. 12
  std::string date;      // today in the short date form
  InvoiceFigures figures;
  std::optional<QualifiedPart> qualified;  // none: the page of an unregistered seller
  bool reduced = false;  // the customer buys at the reduced rate
};

// The whole page. A qualified invoice adds the registration number under the
// telephone line, the dated period and the content between the customer and
// the month heading, and its amounts per tax rate under the note (one line
// per rate of the period, marked as reduced for a reduced customer);
// everything else stays where it is. An unregistered seller's page of a
// reduced customer adds the amount with tax of each reduced rate there. Throws Error (a message for the user) when an amount has
// more digits than its printed column holds: a cut amount would bill a
// different sum.
PrintedPage LayOutInvoice(const InvoiceSheet& sheet);

}  // namespace tarvelo
