#include "platform/system_print_surface.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "platform/painter_print_surface.h"
#include "platform/pdf_wave_dash.h"

namespace tarvelo {

namespace {

// The print system's answer to the last request of this thread.
struct PrintSystemAnswer {
  ipp_status_t status = IPP_STATUS_OK;
  QString text;
};

// Asked of the print system's library as Qt's print support has loaded it:
// a page sent to a printer has gone through it. Where it is not loaded,
// nothing was sent and there is no answer to look at. The program does not
// link the library itself, which would load it (and the twenty libraries it
// needs) at every start.
PrintSystemAnswer LastPrintSystemAnswer() {
  PrintSystemAnswer answer;
  void* library = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return answer;
  using LastError = ipp_status_t (*)();
  using LastErrorString = const char* (*)();
  const auto lastError = reinterpret_cast<LastError>(::dlsym(library, "cupsLastError"));
  const auto lastErrorString = reinterpret_cast<LastErrorString>(::dlsym(library, "cupsLastErrorString"));
  if (lastError) answer.status = lastError();
  if (lastErrorString && answer.status > IPP_STATUS_OK_EVENTS_COMPLETE) answer.text = QString::fromUtf8(lastErrorString());
  ::dlclose(library);
  return answer;
}

// The printer must exist before the painter surface that draws on it, so it
// lives in a base class constructed first.
struct PrinterHolder {
  QPrinter printer{QPrinter::HighResolution};
};

class PrinterSurface : private PrinterHolder, public PainterPrintSurface {
 public:
  PrinterSurface(const QPrinterInfo& info, const QString& documentName) : PainterPrintSurface(&printer) {
    printer.setPrinterName(info.printerName());
    printer.setDocName(documentName);
    printer.setFullPage(false);
  }

 protected:
  bool finishDocument() override {
    // Qt hands the page to the print system and does not look at its answer;
    // the answer of the last request stays with the print system's library.
    const PrintSystemAnswer answer = LastPrintSystemAnswer();
    if (printer.printerState() == QPrinter::Error || answer.status > IPP_STATUS_OK_EVENTS_COMPLETE) {
      const QString detail = answer.status > IPP_STATUS_OK_EVENTS_COMPLETE ? answer.text : QString();
      setErrorText(QString::fromStdString(
          PrintFailed(PrintFailure::NotSent, printer.printerName().toStdString(), detail.toStdString())));
      return false;
    }
    return true;
  }
};

// A PDF drawn into memory. The writer must exist before the painter surface
// that draws on it, so it lives in a base class constructed first.
struct PdfWriterHolder {
  explicit PdfWriterHolder(const QString& documentName) {
    buffer.open(QIODevice::WriteOnly);
    // A4 with the writer's own margins and 1200 dpi, the printable area of
    // a PDF printer.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(documentName);
    writer.setCreator(QStringLiteral("Tarvelo"));
  }
  QBuffer buffer;
  QPdfWriter writer{&buffer};
};

// The page as the bytes of a PDF, with its wave dashes as the page has them.
class PdfMemorySurface : private PdfWriterHolder, public PainterPrintSurface {
 public:
  explicit PdfMemorySurface(const QString& documentName)
      : PdfWriterHolder(documentName), PainterPrintSurface(&writer) {}

  // Empty until a document with a page has ended.
  const std::string& bytes() const { return bytes_; }

 protected:
  bool finishDocument() override {
    bytes_ = WithCp932WaveDash(buffer.data().toStdString());
    if (bytes_.empty()) setErrorText(QString::fromStdString(PrintFailed(PrintFailure::CannotFinish)));
    return !bytes_.empty();
  }

 private:
  std::string bytes_;
};

// The PDF written into a file through the one safe write, so that it is on
// the disk whole once the user is told where it is.
class PdfFileSurface : public PdfMemorySurface {
 public:
  PdfFileSurface(const QString& folder, const QString& file, const QString& documentName)
      : PdfMemorySurface(documentName), path_(QDir(folder).filePath(file)) {
    // Without a folder the page cannot be written; say which folder it was.
    if (!QDir().mkpath(folder))
      folderError_ = QString::fromStdString(PrintFolderNotMade(QDir::toNativeSeparators(folder).toStdString()));
  }

  QString resultMessage() const override { return message_; }

 protected:
  bool finishDocument() override {
    if (!folderError_.isEmpty()) {
      setErrorText(folderError_);
      return false;
    }
    if (!PdfMemorySurface::finishDocument()) return false;
    const std::string shownPath = QDir::toNativeSeparators(path_).toStdString();
    try {
      WriteWholeFile(std::filesystem::path(path_.toStdString()), bytes());
    } catch (const SavedUnconfirmed&) {
      // The file is in place.
    } catch (const Error&) {
      setErrorText(QString::fromStdString(PrintFileNotWritten(shownPath)));
      return false;
    }
    message_ = QString::fromStdString(PrintSavedAsFile(shownPath));
    return true;
  }

 private:
  QString path_;
  QString folderError_;
  QString message_;
};

}  // namespace

QString PdfFileName(const QDateTime& when, const QString& documentName) {
  QString name = documentName;
  for (QChar& c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20) c = QLatin1Char('_');
  }
  return when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('_') + name + QStringLiteral(".pdf");
}

std::unique_ptr<PrintSurface> MakePrinterPrintSurface(const QPrinterInfo& printer, const QString& documentName) {
  return std::make_unique<PrinterSurface>(printer, documentName);
}

std::unique_ptr<PrintSurface> MakePdfPrintSurface(const QString& folder, const QString& documentName,
                                                  const QDateTime& when) {
  // Two prints within one second get distinct files.
  QString file = PdfFileName(when, documentName);
  for (int n = 2; QFileInfo::exists(QDir(folder).filePath(file)); ++n) {
    file = PdfFileName(when, documentName);
    file.insert(file.size() - 4, QStringLiteral("-%1").arg(n));
  }
  return std::make_unique<PdfFileSurface>(folder, file, documentName);
}

std::optional<std::string> PdfOfPage(const QString& documentName, const std::function<void(PrintSurface&)>& drawPage) {
  PdfMemorySurface surface(documentName);
  drawPage(surface);
  if (!surface.endDocument() || surface.bytes().empty()) return std::nullopt;
  return surface.bytes();
}

std::unique_ptr<PrintSurface> MakeSystemPrintSurface(const QString& appDir, const QString& documentName) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull() && !QPrinterInfo::availablePrinterNames().isEmpty())
    return MakePrinterPrintSurface(printer, documentName);
  return MakePdfPrintSurface(QDir(appDir).filePath(QStringLiteral("prints")), documentName,
                             QDateTime::currentDateTime());
}

PrintSurfaceFactory SystemPrintSurfaceFactory(const QString& appDir) {
  return [appDir](const QString& documentName) { return MakeSystemPrintSurface(appDir, documentName); };
}

}  // namespace tarvelo
