// The PDF written when no printer is installed.
#include "platform/system_print_surface.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/messages.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;

// Counts pages by matching each "/Type /Page" entry in the raw bytes and returns -1 when the bytes
// do not start with "%PDF", so a file that is not a PDF can never pass as a one-page one.
int PdfPages(const fs::path& file) {
  const std::string bytes = fixtures::ReadBytes(file);
  // rfind with a start position of 0 can only match at the very beginning, so this is a
  // starts-with test.
  if (bytes.rfind("%PDF", 0) != 0) return -1;
  // The [^s] keeps the "/Type /Pages" node of the page tree out of the count; only the leaf page
  // objects are counted.
  const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  // Latin-1 turns each byte into exactly one character, so the binary streams inside the PDF
  // decode without failure and the regex runs over the bytes as they are.
  return static_cast<int>(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).count(page));
}

QImage WindowLike() {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(QColor(0x20, 0x60, 0x40));
  return image;
}

// Two surfaces with the same time and title: the first file gets the plain
// "yyyyMMdd-HHmmss_title.pdf" name and the second gets a "-2" suffix instead of overwriting it.
// Each surface's resultMessage is the saved-as-file message naming its own path.
TEST(PdfPrintSurfaceTest, WritesOnePageNamedByDateTimeAndDocumentAndSaysWhere) {
  fixtures::TempAppDir app;
  const QString folder = QString::fromStdString((app.path() / "prints").string());
  const QDateTime when(QDate(2024, 1, 5), QTime(9, 30, 12));

  // The order matters: the second name is expected only because the first iteration has already
  // left its file in the folder.
  for (const char* expected : {"20240105-093012_画面の印刷.pdf", "20240105-093012_画面の印刷-2.pdf"}) {
    auto surface = MakePdfPrintSurface(folder, QString::fromUtf8("画面の印刷"), when);
    surface->windowImage(WindowLike());
    ASSERT_TRUE(surface->endDocument()) << surface->errorText().toStdString();
    // The name is built from a UTF-8 u8string so the Japanese title reaches the file system as
    // UTF-8 whatever the narrow encoding is.
    const fs::path file = app.path() / "prints" / fs::path(std::u8string(reinterpret_cast<const char8_t*>(expected)));
    ASSERT_TRUE(fs::exists(file)) << expected;
    EXPECT_EQ(PdfPages(file), 1);
    EXPECT_EQ(surface->resultMessage(), QString::fromStdString(PrintSavedAsFile(file.string())));
  }
}

// A plain file sits where the prints folder should be, so the folder cannot be created.
// endDocument then fails, errorText names that folder, and no success message is left behind.
TEST(PdfPrintSurfaceTest, AFolderThatCannotBeMadeFailsWithAMessageNamingIt) {
  fixtures::TempAppDir app;
  QFile blocker(QString::fromStdString((app.path() / "prints").string()));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();

  auto surface = MakePdfPrintSurface(blocker.fileName(), QString::fromUtf8("画面の印刷"), QDateTime::currentDateTime());
  surface->windowImage(WindowLike());
  EXPECT_FALSE(surface->endDocument());
  EXPECT_EQ(surface->errorText(), QString::fromStdString(PrintFolderNotMade(blocker.fileName().toStdString())));
  EXPECT_TRUE(surface->resultMessage().isEmpty());
}

// The fonts draw "～" and "〜" with one glyph; the text taken out of the PDF
// must still read "～", the wave dash of the CP932 texts that are printed, so
// that a kept invoice is found by what its page says.
TEST(PdfPrintSurfaceTest, TextTakenFromThePdfReadsAsThePageSaysIt) {
  // The check runs only where the pdftotext tool can be found; otherwise the test is skipped
  // rather than failed.
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  fixtures::TempAppDir app;
  const QString file = QString::fromStdString((app.path() / "period.pdf").string());
  const QString period = QString::fromUtf8("取引期間 2018年5月16日～2018年6月15日");

  // PdfOfPage runs the callback against a surface for one page and hands back the PDF bytes, or
  // nothing if no PDF could be made.
  const std::optional<std::string> pdf = PdfOfPage(QString::fromUtf8("請求書"), [&period](PrintSurface& surface) {
    surface.setFontName(QString::fromUtf8("ＭＳ 明朝"));
    surface.setFontSize(10);
    surface.setCurrentX(700);
    surface.setCurrentY(1070);
    surface.print(period);
  });
  ASSERT_TRUE(pdf.has_value());
  WriteWholeFile(file.toStdString(), *pdf);

  QProcess reader;
  // The "-" output argument makes pdftotext write the extracted text to standard output, which is
  // read below.
  reader.start(pdftotext, {file, QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished());
  // trimmed drops the whitespace the tool puts around the page's text, so only the printed line
  // itself is compared.
  EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), period);
}

// The PDF reaches the disk through the one safe write (flushed, then renamed
// into place), and a disk that fills up is told with the file's path.
TEST(PdfPrintSurfaceTest, ThePdfGoesThroughTheSafeWrite) {
  fixtures::TempAppDir app;
  const QString folder = QString::fromStdString((app.path() / "prints").string());
  const QDateTime when(QDate(2024, 1, 5), QTime(9, 30, 12));
  std::vector<std::string> written;
  // The hook is called with the temporary path of each safe write before it is renamed into place,
  // so recording the names shows how many writes went through it.
  SetWriteFaultForTesting([&written](const fs::path& temporary) { written.push_back(temporary.filename().string()); });
  auto surface = MakePdfPrintSurface(folder, QString::fromUtf8("画面の印刷"), when);
  surface->windowImage(WindowLike());
  ASSERT_TRUE(surface->endDocument()) << surface->errorText().toStdString();
  ASSERT_EQ(written.size(), 1u);
  // The temporary file is a dot-prefixed name built from the final file name plus a further
  // suffix, kept in the same folder.
  EXPECT_TRUE(written[0].starts_with(".20240105-093012_画面の印刷.pdf.")) << written[0];

  // A hook that throws stands in for a full disk. Because the first PDF already exists, the failed
  // write targets the "-2" name, and that name is what the error reports.
  SetWriteFaultForTesting([](const fs::path&) { throw std::runtime_error("disk full"); });
  auto full = MakePdfPrintSurface(folder, QString::fromUtf8("画面の印刷"), when);
  full->windowImage(WindowLike());
  EXPECT_FALSE(full->endDocument());
  // The hook is cleared at once so that later writes in the same process take the ordinary path.
  SetWriteFaultForTesting(nullptr);
  const fs::path second = app.path() / "prints" / fs::path(std::u8string(u8"20240105-093012_画面の印刷-2.pdf"));
  EXPECT_EQ(full->errorText(), QString::fromStdString(PrintFileNotWritten(second.string())));
  // A write that fails leaves no file at the final name.
  EXPECT_FALSE(fs::exists(second));
}

TEST(PdfPrintSurfaceTest, FileNamesHoldNoFolderSeparators) {
  const QDateTime when(QDate(2024, 12, 31), QTime(23, 59, 59));
  // Each of '/', '\\' and ':' in the title becomes '_', so the title cannot reach into another
  // folder.
  EXPECT_EQ(PdfFileName(when, QStringLiteral("a/b\\c:d")), QStringLiteral("20241231-235959_a_b_c_d.pdf"));
}

// Runs only without a default printer. In that case the system surface falls back to a PDF in the
// program folder's "prints" subfolder, and exactly one file ending in the title is written there.
TEST(SystemPrintSurfaceTest, WithoutAPrinterThePageGoesIntoThePrintsFolderOfTheProgram) {
  if (!QPrinterInfo::defaultPrinter().isNull())
    GTEST_SKIP() << "this machine has a default printer; the PDF fallback is not used";
  fixtures::TempAppDir app;
  auto surface = MakeSystemPrintSurface(QString::fromStdString(app.appDir()), QString::fromUtf8("画面の印刷"));
  surface->windowImage(WindowLike());
  ASSERT_TRUE(surface->endDocument()) << surface->errorText().toStdString();
  const QStringList files = QDir(QString::fromStdString((app.path() / "prints").string())).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].endsWith(QString::fromUtf8("_画面の印刷.pdf")));
  EXPECT_FALSE(surface->resultMessage().isEmpty());
}

}  // namespace
}  // namespace tarvelo
