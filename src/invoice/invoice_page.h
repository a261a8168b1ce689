#pragma once
// The printed invoice as texts and shapes at their places on the page, in
// twips from the top left of the printable area. The page is drawn in one
// font whose half-width characters share one width, so the blank-padded
// amounts line up in columns.
#include <string>
#include <vector>

#include "invoice/invoice_figures.h"
#include "ledger/settings.h"

namespace tarvelo {

inline constexpr const char* kInvoiceFont = "ＭＳ 明朝";

struct InvoiceText {
  double points = 12;
  double x = 0;
  double y = 0;
  std::string text;
};

struct InvoiceShape {
  enum class Kind { Line, Rectangle };
  Kind kind = Kind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct InvoicePage {
  std::vector<InvoiceText> texts;    // in printing order, the title first
  std::vector<InvoiceShape> shapes;  // rules and frames
};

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
InvoicePage LayOutInvoice(const InvoiceSheet& sheet);

}  // namespace tarvelo
