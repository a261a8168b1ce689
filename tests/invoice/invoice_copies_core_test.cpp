// The kept copies of the invoices: their names, a name never taken twice,
// and the index with its header, written whole or not at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "core/error.h"
#include "core/file_io.h"
#include "fixtures/year_folder.h"
#include "invoice/invoice_copies.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::Sjis;

TEST(InvoiceCopies, NameSortsByTimeAndNamesTheRowAndTheMonth) {
  EXPECT_EQ(InvoiceCopyStem("20261214-153012", "URI", 5, 6), "20261214-153012_売上05行_6月");
  EXPECT_EQ(InvoiceCopyStem("20261214-153012", "uri", 12, 11), "20261214-153012_売上12行_11月");
}

TEST(InvoiceCopies, ATakenNameGetsASuffixAndTheKeptFileStaysAsItWas) {
  fixtures::TempAppDir app;
  const fs::path folder = app.path();
  std::ofstream(folder / "s.pdf") << "kept";
  const ReservedCopy second = ReserveCopyFile(folder, "s");
  const ReservedCopy third = ReserveCopyFile(folder, "s");
  EXPECT_EQ(second.path, folder / "s-2.pdf");
  EXPECT_EQ(third.path, folder / "s-3.pdf");
  EXPECT_EQ(ReadBytes(folder / "s.pdf"), "kept");
  EXPECT_TRUE(fs::exists(second.path));
}

TEST(InvoiceCopies, NoFolderGivesTheSystemError) {
  fixtures::TempAppDir app;
  std::ofstream(app.path() / "請求書控") << "x";
  const ReservedCopy reserved = ReserveCopyFile(app.path() / "請求書控", "s");
  EXPECT_TRUE(reserved.path.empty());
  EXPECT_EQ(reserved.error, ENOTDIR);
}

InvoiceCopyRecord Record(const std::string& regNo) {
  InvoiceCopyRecord r;
  r.issued = "2026/12/14 15:30:12";
  r.month = 6;
  r.customer = "青葉商店";
  r.periodFirst = "2026/05/16";
  r.periodLast = "2026/06/15";
  r.withoutTax = Currency::fromInt(123456);
  r.tax = Currency::fromInt(12345);
  r.withTax = Currency::fromInt(135801);
  r.regNo = regNo;
  r.fileName = "20261214-153012_売上05行_6月.pdf";
  return r;
}

TEST(InvoiceCopies, IndexGetsItsHeaderOnceAndOneLinePerCopy) {
  fixtures::TempAppDir app;
  AppendInvoiceIndex(app.path(), Record(""));
  AppendInvoiceIndex(app.path(), Record("T7000012050002"));
  EXPECT_EQ(ReadBytes(app.path() / "一覧.csv"),
            Sjis("\"発行日時\",\"請求月\",\"得意先\",\"取引期間開始\",\"取引期間終了\",\"税抜金額\",\"消費税額\","
                 "\"税込金額\",\"登録番号\",\"ファイル名\"\r\n"
                 "\"2026/12/14 15:30:12\",\"6月\",\"青葉商店\",\"2026/05/16\",\"2026/06/15\",\"123456\",\"12345\","
                 "\"135801\",\"\",\"20261214-153012_売上05行_6月.pdf\"\r\n"
                 "\"2026/12/14 15:30:12\",\"6月\",\"青葉商店\",\"2026/05/16\",\"2026/06/15\",\"123456\",\"12345\","
                 "\"135801\",\"T7000012050002\",\"20261214-153012_売上05行_6月.pdf\"\r\n"));
}

// Amounts are written in whole units as the page prints them.
TEST(InvoiceCopies, IndexAmountsAreTheWholeUnitsOfThePage) {
  InvoiceCopyRecord r = Record("");
  r.withoutTax = Currency::fromRaw(1000'5000);
  EXPECT_NE(InvoiceIndexLine(r).find("\"1001\""), std::string::npos);
}

TEST(InvoiceCopies, AFailedWriteLeavesTheIndexAsItWas) {
  fixtures::TempAppDir app;
  AppendInvoiceIndex(app.path(), Record(""));
  const std::string before = ReadBytes(app.path() / "一覧.csv");
  SetWriteFaultForTesting([](const fs::path&) { throw std::runtime_error("disk full"); });
  EXPECT_THROW(AppendInvoiceIndex(app.path(), Record("")), SaveFailed);
  SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(ReadBytes(app.path() / "一覧.csv"), before);
}

}  // namespace
}  // namespace tarvelo
