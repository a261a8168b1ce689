#pragma once
// The kept copies of the printed invoices: a PDF of every page in the folder
// "請求書控" of the year folder, never replacing one kept before, and one line
// per copy in its index "請求書控/一覧.csv" (CP932, CR LF, every field in
// double quotes, as a spreadsheet opens it).
#include <filesystem>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/messages.h"
#include "ledger/invoice_settings.h"

namespace tarvelo {

// The name of a copy without its ending: the issuing time, the customer's row
// and the billed month, e.g. "20261214-153012_売上05行_6月" for `stamp`
// "20261214-153012", kind "URI", row 5 and June; names sort by time.
std::string InvoiceCopyStem(const std::string& stamp, const std::string& kindCode, int row, int month);

// Creates a new empty file `stem` + ".pdf" in `folder`, or `stem` + "-2.pdf",
// "-3.pdf" … when the name is taken, so that no kept copy is ever replaced.
// Returns the path, or the system error number in `error` (path empty).
struct ReservedCopy {
  std::filesystem::path path;
  int error = 0;
};
ReservedCopy ReserveCopyFile(const std::filesystem::path& folder, const std::string& stem);

struct InvoiceCopyRecord {
  std::string issued;       // "2026/12/14 15:30:12"
  int month = 1;            // the billed month
  std::string customer;
  std::string periodFirst;  // "2026/05/16", empty when the year is not known
  std::string periodLast;
  Currency withoutTax, tax, withTax;  // as the page prints them, in whole units
  std::string regNo;                  // empty for an unregistered seller
  std::string fileName;               // the PDF's name inside the folder
};

// The line of `record`, ended by CR LF, in CP932 (the header is
// InvoiceIndexHeader of ledger/invoice_index.h).
std::string InvoiceIndexLine(const InvoiceCopyRecord& record);

// A copy kept for an invoice, with what it takes to take it back.
struct KeptCopy {
  std::filesystem::path pdf;    // the copy
  std::filesystem::path index;  // the index that names it
  std::string indexBefore;      // the index as it was; the header alone when there was none
};

// Keeps `pdf` (the bytes of the page) as a new copy named after `stem` in
// the copies folder `folder`, made when missing, and then adds the line of
// `record` naming it to the index; both through the one safe write, the copy
// first, so that the index never names a copy that is not on the disk. An
// index that cannot be read, or does not read as CP932 records, is found
// before anything is written. Throws FileError, with the message telling
// why no copy could be kept (and so no invoice printed), when the copy or
// its line cannot be kept; nothing of either is left then.
KeptCopy KeepInvoiceCopy(const std::filesystem::path& folder, const std::string& stem, std::string_view pdf,
                         InvoiceCopyRecord record);

// Takes back the copy of an invoice that could not be printed after all:
// first the index as it was (through the one safe write), then the copy
// removed. A part that stays is told with the system's reason; the index
// stays with the copy when it cannot be restored, so that it never names a
// copy that is gone.
struct CopyTakeBack {
  CopyTakenBack outcome = CopyTakenBack::Wholly;
  int systemError = 0;
};
CopyTakeBack TakeBackInvoiceCopy(const KeptCopy& kept);

}  // namespace tarvelo
