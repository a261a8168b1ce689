/*
 * Reads the chosen month file and takes the customer's row, checked by both row number and name.
 * For a customer whose closing day is before month end, it also reads the same row of the month
 * before. It then computes the billing figures with each month's own rate and tax factor. Read and
 * parse failures become FileError naming the file, and a Currency overflow is thrown again naming
 * the item.
 */
#include "invoice/invoice_source.h"

#include <optional>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "ledger/month_table.h"

namespace tarvelo {

namespace {

struct MonthFile {
  std::string title;  // the file as a message names it, under its name in the folder
  std::optional<std::vector<MonthRow>> rows;  // nullopt: no such file
};

MonthFile ReadMonthFile(const std::string& dataDir, const std::string& fileMonth, const std::string& fileKind) {
  const std::filesystem::path path = MonthFilePath(dataDir, fileMonth, fileKind);
  MonthFile file{FileTitle(path), std::nullopt};
  try {
    // A file that is not there leaves `rows` empty, so each caller can choose its own missing-file
    // message.
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (bytes) file.rows = ParseMonthFile(*bytes, path.filename().string());
  } catch (const std::exception& e) {
    throw FileError(InvoiceFileUnreadable(e.what()));
  }
  return file;
}

// The customer's row of `file`; throws when the row is not there or holds
// another item, so an invoice never mixes two customers.
const MonthRow& CustomerRow(const MonthFile& file, const InvoiceCustomer& customer) {
  // Callers check `rows` before calling this.
  const std::vector<MonthRow>& rows = *file.rows;
  // `row` is 1-based, so 0 and anything past the last row are refused.
  if (customer.row < 1 || customer.row > static_cast<int>(rows.size()))
    throw FileError(InvoiceCustomerRowMissing(file.title, customer.name));
  const MonthRow& row = rows[static_cast<std::size_t>(customer.row - 1)];
  if (row.name != customer.name)
    throw FileError(InvoiceCustomerRowOther(file.title, customer.row, row.name, customer.name));
  return row;
}

}  // namespace

InvoiceData LoadInvoice(const std::string& dataDir, const InvoiceCustomer& customer, const TaxRates& rates) {
  const MonthFile chosen = ReadMonthFile(dataDir, customer.fileMonth, customer.fileKind);
  if (!chosen.rows) throw FileError(InvoiceFileMissing(chosen.title, false));
  const MonthRow& row = CustomerRow(chosen, customer);

  const int closingDay = ClosingDayOf(row.attr);
  // 0 means the attribute names no closing day.
  if (closingDay == 0)
    throw Error(InvoiceClosingDayUnknown(row.name, row.attr));

  // Stays all zero for a month-end customer, whose month before is never read.
  DayColumn before{};
  if (closingDay < kMonthEndClosing) {
    const MonthFile previous = ReadMonthFile(dataDir, MonthBeforeSuffix(customer.fileMonth), customer.fileKind);
    if (!previous.rows) throw FileError(InvoiceFileMissing(previous.title, true));
    before = CustomerRow(previous, customer).amount;
  }

  InvoiceData data{row.name, row.attr, {}};
  try {
    // `month` and `month - 1` give the rate and tax factor of the billed month and of the month
    // before.
    const int month = MonthIndexOf(customer.fileMonth);
    const BillingRates billing(rates.itemRate(customer.fileKind, row.name, month),
                               ItemTaxFactor(rates, customer.fileKind, row.name, month),
                               rates.itemRate(customer.fileKind, row.name, month - 1),
                               ItemTaxFactor(rates, customer.fileKind, row.name, month - 1));
    data.figures = BillingFigures(row.amount, before, closingDay, row.attr, billing);
  } catch (const CurrencyOverflow&) {
    throw CurrencyOverflow(InvoiceSumOutOfRange(row.name));
  }
  return data;
}

}  // namespace tarvelo
