#include "invoice/invoice_print_panel.h"

#include <QDateTime>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/messages.h"
#include "invoice/invoice_copies.h"
#include "invoice/invoice_period.h"
#include "ledger/kind.h"
#include "ledger/settings.h"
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

QString CopyNotKept(KeptCopyPart part, int systemError) {
  return Utf8(InvoiceCopyNotKept(part, ReasonOfSystemError(systemError), systemError));
}

// Writes the copy of `page` and then its line in the index; a copy whose line
// cannot be written is removed again. Returns the message telling why the
// copy could not be kept, or an empty text.
QString KeepCopy(const PrintedPage& page, const InvoiceJob& job, const QDateTime& issued, InvoiceCopyRecord record) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(job.dataDir) / kInvoiceCopyFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::error_code typeError;
  if (!fs::is_directory(folder, typeError)) {
    // A file standing in the folder's place leaves no folder to write into.
    const bool fileInPlace = fs::exists(folder, typeError);
    return CopyNotKept(KeptCopyPart::Copy, fileInPlace || !ec ? ENOTDIR : ec.value());
  }
  // A folder the user made read-only is refused as such even where the
  // system would let the write through (an administrator's account).
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((fs::status(folder, typeError).permissions() & kAnyWrite) == fs::perms::none)
    return CopyNotKept(KeptCopyPart::Copy, EACCES);
  const std::string stem = InvoiceCopyStem(issued.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString(),
                                           job.customer.fileKind, job.customer.row, record.month);
  const ReservedCopy reserved = ReserveCopyFile(folder, stem);
  if (reserved.path.empty()) return CopyNotKept(KeptCopyPart::Copy, reserved.error);

  const auto surface = MakePdfFileSurface(QString::fromStdString(reserved.path.string()), Utf8(stem));
  DrawPrintedPage(*surface, page);
  if (!surface->endDocument()) {
    fs::remove(reserved.path, ec);
    return CopyNotKept(KeptCopyPart::Copy, 0);
  }
  record.fileName = reserved.path.filename().string();
  try {
    AppendInvoiceIndex(folder, record);
  } catch (const SavedUnconfirmed&) {
    // The line is in place; the copy is kept.
  } catch (const SaveFailed& e) {
    fs::remove(reserved.path, ec);
    return CopyNotKept(KeptCopyPart::Index, e.systemError);
  } catch (const Error&) {
    fs::remove(reserved.path, ec);
    return CopyNotKept(KeptCopyPart::Index, 0);
  }
  return {};
}

}  // namespace

InvoiceOutcome PrintInvoice(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const InvoiceJob& job,
                            const std::function<void(const InvoiceFigures&)>& showFigures) {
  if (dialogs.message(QString::fromUtf8("請求書の印刷を行います"), Buttons::OkCancel) != kAnswerOk)
    return InvoiceOutcome::Cancelled;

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
        sheet.qualified = QualifiedPart{job.invoice.RegNo, period, job.invoice.Content, job.user.TaxRate, !taxed};
        record.regNo = job.invoice.RegNo;
      }
    } else if (job.invoice.registered()) {
      throw Error(InvoiceYearUnknown(yearFolder));
    }
    page = LayOutInvoice(sheet);
    showFigures(data.figures);
  } catch (const std::exception& e) {
    dialogs.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::Refused;
  }

  // No invoice leaves without its copy.
  if (const QString problem = KeepCopy(page, job, issued, record); !problem.isEmpty()) {
    dialogs.message(problem, Buttons::Ok, Icon::Warning);
    return InvoiceOutcome::Refused;
  }

  const bool printed = PrintDocument(dialogs, surfaces, QString::fromUtf8("請求書"),
                                     [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
  return printed ? InvoiceOutcome::Printed : InvoiceOutcome::PrintFailed;
}

}  // namespace tarvelo
