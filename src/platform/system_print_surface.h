#pragma once
// The two real outputs behind MakeSystemPrintSurface, reachable one by one so
// that each can be exercised without depending on which printers the machine
// has, and the PDF of a page made in memory.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/print_surface.h"

class QPrinterInfo;

namespace tarvelo {

// Prints on `printer` without a dialog; the job is named `documentName`.
std::unique_ptr<PrintSurface> MakePrinterPrintSurface(const QPrinterInfo& printer, const QString& documentName);

// Writes the page as a PDF into `folder` (created when missing), named by
// `when` and `documentName`, through the one safe write; resultMessage()
// tells the user the file's path.
std::unique_ptr<PrintSurface> MakePdfPrintSurface(const QString& folder, const QString& documentName,
                                                  const QDateTime& when);

// The page drawn by `drawPage` as the bytes of a one-page A4 PDF named
// `documentName`, the same page MakePdfPrintSurface writes; nullopt when it
// could not be made. A caller writes it where it belongs through the one safe
// write.
std::optional<std::string> PdfOfPage(const QString& documentName, const std::function<void(PrintSurface&)>& drawPage);

// "20240105-093012_画面の印刷.pdf": date, time and the document name with
// characters that cannot stand in a file name replaced by '_'.
QString PdfFileName(const QDateTime& when, const QString& documentName);

}  // namespace tarvelo
