#include "invoice/invoice_print_panel.h"

#include <QDateTime>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/error.h"
#include "core/half_width.h"
#include "core/messages.h"
#include "invoice/invoice_copies.h"
#include "invoice/invoice_period.h"
#include "ledger/kind.h"
#include "platform/print_document.h"
#include "platform/printed_page_drawer.h"
#include "platform/system_print_surface.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// The name of the year folder `dataDir` ("…/2018/" -> "2018").
std::string YearFolderOf(const std::string& dataDir) {
  return std::filesystem::path(dataDir).parent_path().filename().string();
}

// A registered seller's page names the seller and the tax per rate: the
// company name and a rate above 0 must be there. Empty when they are.
std::string QualifiedSellerProblem(const InvoiceJob& job) {
  if (!job.invoice.registered()) return {};
  const bool nameMissing = HalfWidthFigures(job.user.UserCompany).find_first_not_of(" \t") == std::string::npos;
  const bool rateMissing = job.user.TaxRate <= Currency();
  return nameMissing || rateMissing ? QualifiedInvoiceNeedsSeller(nameMissing, rateMissing) : std::string();
}

// Keeps the PDF of `page` and its line in the index before the page is
// printed. Throws Error with the message telling why no copy was kept.
KeptCopy KeepCopy(const PrintedPage& page, const InvoiceJob& job, const QDateTime& issued,
                  const InvoiceCopyRecord& record) {
  const std::string stem = InvoiceCopyStem(issued.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString(),
                                           job.customer.fileKind, job.customer.row, record.month);
  const std::optional<std::string> pdf =
      PdfOfPage(Utf8(stem), [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
  if (!pdf) throw FileError(InvoiceCopyNotKept(KeptCopyPart::Copy, Reason::Other));
  return KeepInvoiceCopy(std::filesystem::path(job.dataDir) / kInvoiceCopyFolder, stem, *pdf, record);
}

}  // namespace

InvoiceOutcome PrintInvoice(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const InvoiceJob& job,
                            const std::function<void(const InvoiceFigures&)>& showFigures) {
  if (dialogs.message(QString::fromUtf8("請求書の印刷を行います"), Buttons::OkCancel) != kAnswerOk)
    return InvoiceOutcome::Cancelled;

  if (const std::string problem = QualifiedSellerProblem(job); !problem.empty()) {
    dialogs.message(Utf8(problem), Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::Refused;
  }

  const QDateTime issued(job.today, job.now);
  PrintedPage page;
  InvoiceCopyRecord record;
  try {
    const InvoiceData data = LoadInvoice(job.dataDir, job.customer, job.rates);
    const int month = MonthNumberOf(job.customer.fileMonth);
    InvoiceSheet sheet{data.name, job.user, month, job.today.toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                       data.figures, std::nullopt};
    record.issued = issued.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).toStdString();
    record.month = month;
    record.customer = data.name;
    record.withoutTax = data.figures.totals.withoutTax;
    record.tax = data.figures.tax;
    record.withTax = data.figures.totals.withTax;
    // The period's year comes from the year folder's name.
    const std::string yearFolder = YearFolderOf(job.dataDir);
    if (const int year = BusinessYearOf(yearFolder); year > 0) {
      const InvoicePeriod period = PeriodOf(year, month, data.figures.closingDay);
      record.periodFirst = ShortDateText(period.first);
      record.periodLast = ShortDateText(period.last);
      if (job.invoice.registered()) {
        const bool taxed = IsTaxExclusive(data.attr) || IsTaxInclusive(data.attr);
        sheet.qualified =
            QualifiedPart{job.invoice.RegNo, period, job.invoice.Content, data.figures.byRate.back().rate, !taxed};
        record.regNo = job.invoice.RegNo;
      }
    } else if (job.invoice.registered()) {
      throw Error(InvoiceYearUnknown(yearFolder));
    }
    sheet.reduced = (IsTaxExclusive(data.attr) || IsTaxInclusive(data.attr)) &&
                    job.rates.isReduced(job.customer.fileKind, data.name);
    page = LayOutInvoice(sheet);
    showFigures(data.figures);
  } catch (const std::exception& e) {
    dialogs.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::Refused;
  }

  // No invoice leaves without its copy.
  KeptCopy kept;
  try {
    kept = KeepCopy(page, job, issued, record);
  } catch (const Error& e) {
    dialogs.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::Refused;
  }

  const PrintOutcome printed = OutputDocument(surfaces, QString::fromUtf8("請求書"),
                                              [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
  if (!printed.printed) {
    // The copy of an invoice that never went out is taken back, so that the
    // index counts only invoices that were printed.
    const CopyTakeBack back = TakeBackInvoiceCopy(kept);
    dialogs.message(Utf8(InvoiceNotPrinted(printed.message.toStdString(), back.outcome,
                                           kept.pdf.filename().string(), back.systemError)),
                    Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::PrintFailed;
  }
  if (!printed.message.isEmpty()) dialogs.message(printed.message);
  return InvoiceOutcome::Printed;
}

}  // namespace tarvelo
