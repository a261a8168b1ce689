#pragma once
// The two real outputs behind MakeSystemPrintSurface, reachable one by one so
// that each can be exercised without depending on which printers the machine has.
#include <QDateTime>
#include <QString>
#include <memory>

#include "platform/print_surface.h"

class QPrinterInfo;

namespace tarvelo {

// Prints on `printer` without a dialog; the job is named `documentName`.
std::unique_ptr<PrintSurface> MakePrinterPrintSurface(const QPrinterInfo& printer, const QString& documentName);

// Writes the page as a PDF into `folder` (created when missing), named by
// `when` and `documentName`; resultMessage() tells the user the file's path.
std::unique_ptr<PrintSurface> MakePdfPrintSurface(const QString& folder, const QString& documentName,
                                                  const QDateTime& when);

// Writes the page as a PDF into the file `path`, whose folder exists; a file
// of that name is replaced.
std::unique_ptr<PrintSurface> MakePdfFileSurface(const QString& path, const QString& documentName);

// "20240105-093012_画面の印刷.pdf": date, time and the document name with
// characters that cannot stand in a file name replaced by '_'.
QString PdfFileName(const QDateTime& when, const QString& documentName);

}  // namespace tarvelo
