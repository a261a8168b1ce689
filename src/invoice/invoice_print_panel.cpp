#include "invoice/invoice_print_panel.h"

#include <exception>

#include "platform/print_document.h"
#include "platform/printed_page_drawer.h"
#include "platform/utf8.h"

namespace tarvelo {

InvoiceOutcome PrintInvoice(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const InvoiceJob& job,
                            const std::function<void(const InvoiceFigures&)>& showFigures) {
  if (dialogs.message(QString::fromUtf8("請求書の印刷を行います"), Buttons::OkCancel) != kAnswerOk)
    return InvoiceOutcome::Cancelled;

  PrintedPage page;
  try {
    const InvoiceData data = LoadInvoice(job.dataDir, job.customer, job.taxFactor);
    InvoiceSheet sheet{data.name, job.user, MonthNumberOf(job.customer.fileMonth),
                       job.today.toString(QStringLiteral("yyyy/MM/dd")).toStdString(), data.figures};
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
