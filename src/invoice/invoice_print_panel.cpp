#include "invoice/invoice_print_panel.h"

#include <exception>
#include <filesystem>

#include "core/error.h"
#include "core/messages.h"
#include "invoice/invoice_period.h"
#include "ledger/kind.h"
#include "platform/print_document.h"
#include "platform/printed_page_drawer.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// The name of the year folder `dataDir` ("…/2018/" -> "2018").
std::string YearFolderOf(const std::string& dataDir) {
  return std::filesystem::path(dataDir).parent_path().filename().string();
}

// What a registered seller's invoice adds; the period's year comes from the
// year folder's name. Throws Error when that name does not begin with a year.
QualifiedPart QualifiedPartOf(const InvoiceJob& job, const InvoiceData& data, int month) {
  const std::string folder = YearFolderOf(job.dataDir);
  const int year = BusinessYearOf(folder);
  if (year == 0) throw Error(InvoiceYearUnknown(folder));
  const bool taxed = IsTaxExclusive(data.attr) || IsTaxInclusive(data.attr);
  return {job.invoice.RegNo, PeriodOf(year, month, data.figures.closingDay), job.invoice.Content, job.user.TaxRate,
          !taxed};
}

}  // namespace

InvoiceOutcome PrintInvoice(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const InvoiceJob& job,
                            const std::function<void(const InvoiceFigures&)>& showFigures) {
  if (dialogs.message(QString::fromUtf8("請求書の印刷を行います"), Buttons::OkCancel) != kAnswerOk)
    return InvoiceOutcome::Cancelled;

  PrintedPage page;
  try {
    const InvoiceData data = LoadInvoice(job.dataDir, job.customer, job.taxFactor);
    const int month = MonthNumberOf(job.customer.fileMonth);
    InvoiceSheet sheet{data.name, job.user, month, job.today.toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                       data.figures, std::nullopt};
    if (job.invoice.registered()) sheet.qualified = QualifiedPartOf(job, data, month);
    page = LayOutInvoice(sheet);
    showFigures(data.figures);
  } catch (const std::exception& e) {
    dialogs.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::Refused;
  }

  const bool printed = PrintDocument(dialogs, surfaces, QString::fromUtf8("請求書"),
                                     [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
  return printed ? InvoiceOutcome::Printed : InvoiceOutcome::PrintFailed;
}

}  // namespace tarvelo
