// The income statement page drawn into a PDF as the program prints it
// without a printer, and read back from it: each line of the form with its
// figure on one line of the page, the customers and suppliers beside each
// other, one page.
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

#include "core/file_io.h"
#include "fixtures/year_folder.h"
#include "platform/printed_page_drawer.h"
#include "platform/system_print_surface.h"
#include "settlement/income_statement_page.h"

namespace tarvelo {
namespace {

Currency Yen(std::int64_t units) { return Currency::fromInt(units); }

// The text of the PDF's pages as pdftotext lays it out, or nullopt without it.
std::optional<QStringList> PdfLines(const QString& file, int& pages) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return std::nullopt;
  QProcess reader;
  reader.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!reader.waitForFinished()) return std::nullopt;
  const QString text = QString::fromUtf8(reader.readAllStandardOutput());
  pages = static_cast<int>(text.count(QChar('\f')));
  QStringList lines;
  for (const QString& line : text.split(QChar('\n'))) lines << line.simplified();
  return lines;
}

TEST(IncomeStatementPdf, EveryLineReadsBackWithItsFigure) {
  fixtures::TempAppDir app;
  const std::string dir = app.yearDir("2026");
  fixtures::WriteKindYear(dir, "uri", {{"青葉商事", "内掛20日", {{1, {{1, "1234567"}}}}}});
  fixtures::WriteKindYear(dir, "shi", {{"山田商店", "内掛月末", {{2, {{3, "345678"}}}}}});
  fixtures::WriteKindYear(dir, "kei", {{"組合費", "無現**", {{3, {{4, "5000"}}}}}});
  FormHeadingSettings headings;
  headings.headings[{"KEI", "組合費"}] = "諸会費";
  headings.householdUse = Yen(120000);
  const IncomeStatement s =
      ComputeIncomeStatement(ReadSettlementLedgers(dir), TaxRates(Currency::fromRaw(11000)), headings, Yen(100000),
                             Yen(80000));

  const QString file = QString::fromStdString((app.path() / "shushi.pdf").string());
  const PrintedPage page = IncomeStatementPage(s, {2026, "2027/02/10"});
  const std::optional<std::string> pdf =
      PdfOfPage(QString::fromUtf8("収支内訳書"), [&page](PrintSurface& surface) { DrawPrintedPage(surface, page); });
  ASSERT_TRUE(pdf);
  WriteWholeFile(file.toStdString(), *pdf);

  int pages = 0;
  const std::optional<QStringList> lines = PdfLines(file, pages);
  if (!lines) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_EQ(pages, 1);
  const auto has = [&](const QString& wanted) { return lines->contains(wanted); };
  EXPECT_TRUE(has(QString::fromUtf8("2026年分 収支内訳書（一般用） 2027/02/10"))) << lines->join('\n').toStdString();
  // 1,234,567 + 120,000 = 1,354,567; 100,000 + 345,678 - 80,000 = 365,678;
  // 988,889 - 5,000 = 983,889.
  const char* expected[] = {"売上（収入）金額 1,234,567", "家事消費 120,000",     "計 1,354,567",
                            "仕入金額 345,678",           "差引原価 365,678",     "差引金額 988,889",
                            "給料賃金 0",                 "諸会費 5,000",         "雑費 0",
                            "経費計 5,000",               "所得金額 983,889"};
  for (const char* line : expected) EXPECT_TRUE(has(QString::fromUtf8(line))) << line;
  EXPECT_TRUE(has(QString::fromUtf8("青葉商事 1,234,567 山田商店 345,678"))) << lines->join('\n').toStdString();
}

}  // namespace
}  // namespace tarvelo
