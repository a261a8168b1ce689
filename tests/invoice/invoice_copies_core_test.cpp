// The kept copies of the invoices: their names, a name never taken twice,
// the copy written before its line, the index with its header, written whole
// or not at all and refused when it cannot take a line, and a copy taken
// back again.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "fixtures/ordinary_account.h"
#include "fixtures/year_folder.h"
#include "invoice/invoice_copies.h"
#include "ledger/invoice_index.h"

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

const fs::path kIndex = "一覧.csv";

TEST(InvoiceCopies, IndexGetsItsHeaderOnceAndOneLinePerCopy) {
  fixtures::TempAppDir app;
  const fs::path folder = app.path() / "請求書控";
  const KeptCopy first = KeepInvoiceCopy(folder, "20261214-153012_売上05行_6月", "%PDF one", Record(""));
  const std::string afterFirst = ReadBytes(folder / kIndex);
  const KeptCopy second = KeepInvoiceCopy(folder, "20261214-153012_売上05行_6月", "%PDF two", Record("T7000012050002"));
  EXPECT_EQ(ReadBytes(folder / kIndex),
            Sjis("\"発行日時\",\"請求月\",\"得意先\",\"取引期間開始\",\"取引期間終了\",\"税抜金額\",\"消費税額\","
                 "\"税込金額\",\"登録番号\",\"ファイル名\"\r\n"
                 "\"2026/12/14 15:30:12\",\"6月\",\"青葉商店\",\"2026/05/16\",\"2026/06/15\",\"123456\",\"12345\","
                 "\"135801\",\"\",\"20261214-153012_売上05行_6月.pdf\"\r\n"
                 "\"2026/12/14 15:30:12\",\"6月\",\"青葉商店\",\"2026/05/16\",\"2026/06/15\",\"123456\",\"12345\","
                 "\"135801\",\"T7000012050002\",\"20261214-153012_売上05行_6月-2.pdf\"\r\n"));
  EXPECT_EQ(ReadBytes(first.pdf), "%PDF one");
  EXPECT_EQ(ReadBytes(second.pdf), "%PDF two");
  EXPECT_EQ(first.indexBefore, InvoiceIndexHeader());
  EXPECT_EQ(second.indexBefore, afterFirst);
}

// The copy is on the disk, flushed and renamed into place, before the line
// that names it is written: after a power cut the index never names an
// empty PDF.
TEST(InvoiceCopies, TheCopyGoesThroughTheSafeWriteBeforeItsLine) {
  fixtures::TempAppDir app;
  const fs::path folder = app.path() / "請求書控";
  std::vector<std::string> written;
  SetWriteFaultForTesting([&](const fs::path& temporary) {
    written.push_back(temporary.filename().string());
    if (written.size() == 2) {
      EXPECT_EQ(ReadBytes(folder / "s.pdf"), "%PDF page");
    }
  });
  KeepInvoiceCopy(folder, "s", "%PDF page", Record(""));
  SetWriteFaultForTesting(nullptr);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_TRUE(written[0].starts_with(".s.pdf.")) << written[0];
  EXPECT_TRUE(written[1].starts_with(".一覧.csv.")) << written[1];
}

struct RefusedIndexCase {
  const char* name;
  std::function<void(const fs::path& folder)> arrange;
  std::string said;
};
void PrintTo(const RefusedIndexCase& c, std::ostream* os) { *os << c.name; }

class RefusedIndexTest : public ::testing::TestWithParam<RefusedIndexCase> {};

// An index that cannot take the line refuses the copy before anything is
// written, and says why in the words of the catalogue.
TEST_P(RefusedIndexTest, NothingIsKeptAndTheReasonIsTold) {
  fixtures::TempAppDir app;
  const fs::path folder = app.path() / "請求書控";
  fs::create_directories(folder);
  GetParam().arrange(folder);
  const auto before = fixtures::FolderBytes(folder);
  try {
    KeepInvoiceCopy(folder, "s", "%PDF page", Record(""));
    ADD_FAILURE() << "kept";
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), GetParam().said);
  }
  EXPECT_EQ(fixtures::FolderBytes(folder), before);
  EXPECT_FALSE(fs::exists(folder / "s.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, RefusedIndexTest,
    ::testing::Values(
        RefusedIndexCase{"SavedAgainAsUtf8",
                         [](const fs::path& folder) {
                           std::ofstream(folder / kIndex, std::ios::binary)
                               << "\"発行日時\",\"請求月\"\r\n\"2026/12/14 15:30:12\",\"6月\"\r\n";
                         },
                         InvoiceIndexNotCp932()},
        RefusedIndexCase{"AFolderOfTheSameName",
                         [](const fs::path& folder) { fs::create_directories(folder / kIndex); },
                         InvoiceCopyNotKept(KeptCopyPart::Index, Reason::IsFolder, EISDIR, Situation::CannotRead)}),
    [](const auto& info) { return std::string(info.param.name); });

// An index the account may not read: its reason, not an unknown error.
TEST(InvoiceCopies, AnIndexThatMayNotBeReadSaysSo) {
  fixtures::TempAppDir app;
  const fs::path folder = app.path() / "請求書控";
  fs::create_directories(folder);
  WriteWholeFile(folder / kIndex, InvoiceIndexHeader());
  fs::permissions(folder / kIndex, fs::perms::owner_write);
  const std::optional<std::string> said = fixtures::AsOrdinaryAccount(app.path(), [&folder] {
    try {
      KeepInvoiceCopy(folder, "s", "%PDF page", Record(""));
    } catch (const FileError& e) {
      return std::string(e.what()) + (fs::exists(folder / "s.pdf") ? " (copy left)" : "");
    }
    return std::string("kept");
  });
  EXPECT_EQ(said, InvoiceCopyNotKept(KeptCopyPart::Index, Reason::NoPermission, EACCES, Situation::CannotRead));
}

// Amounts are written in whole units as the page prints them.
TEST(InvoiceCopies, IndexAmountsAreTheWholeUnitsOfThePage) {
  InvoiceCopyRecord r = Record("");
  r.withoutTax = Currency::fromRaw(1000'5000);
  EXPECT_NE(InvoiceIndexLine(r).find("\"1001\""), std::string::npos);
}

// The disk fills up as the line is written: the index stays as it was and
// the copy is removed again.
TEST(InvoiceCopies, AFailedWriteLeavesTheIndexAsItWas) {
  fixtures::TempAppDir app;
  const fs::path folder = app.path() / "請求書控";
  KeepInvoiceCopy(folder, "first", "%PDF first", Record(""));
  const std::string before = ReadBytes(folder / kIndex);
  int writes = 0;
  SetWriteFaultForTesting([&writes](const fs::path&) {
    if (++writes == 2) throw std::runtime_error("disk full");
  });
  try {
    KeepInvoiceCopy(folder, "second", "%PDF second", Record(""));
    ADD_FAILURE() << "kept";
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), InvoiceCopyNotKept(KeptCopyPart::Index, Reason::NoSpace, ENOSPC));
  }
  SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(ReadBytes(folder / kIndex), before);
  EXPECT_FALSE(fs::exists(folder / "second.pdf"));
}

// A copy whose invoice could not be printed is taken back: the index as it
// was, then the PDF removed; what cannot be taken back is told by its part.
struct TakeBackCase {
  const char* name;
  std::function<void(const KeptCopy&)> arrange;  // after the copy was kept
  CopyTakenBack outcome;
  int systemError;
  bool copyStays;
  bool lineStays;
};
void PrintTo(const TakeBackCase& c, std::ostream* os) { *os << c.name; }

class TakeBackTest : public ::testing::TestWithParam<TakeBackCase> {};

TEST_P(TakeBackTest, TheIndexGoesBackBeforeTheCopyIsRemoved) {
  const TakeBackCase& c = GetParam();
  fixtures::TempAppDir app;
  const fs::path folder = app.path() / "請求書控";
  KeepInvoiceCopy(folder, "first", "%PDF first", Record(""));
  const std::string before = ReadBytes(folder / kIndex);
  const KeptCopy kept = KeepInvoiceCopy(folder, "second", "%PDF second", Record(""));
  const std::string with = ReadBytes(folder / kIndex);
  c.arrange(kept);

  const CopyTakeBack back = TakeBackInvoiceCopy(kept);
  SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(back.outcome, c.outcome);
  EXPECT_EQ(back.systemError, c.systemError);
  EXPECT_EQ(fs::exists(kept.pdf), c.copyStays);
  EXPECT_EQ(ReadBytes(folder / kIndex), c.lineStays ? with : before);
  EXPECT_EQ(ReadBytes(folder / "first.pdf"), "%PDF first");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, TakeBackTest,
    ::testing::Values(
        TakeBackCase{"Wholly", [](const KeptCopy&) {}, CopyTakenBack::Wholly, 0, false, false},
        TakeBackCase{"IndexNotRestored",
                     [](const KeptCopy&) {
                       SetWriteFaultForTesting([](const fs::path&) { throw std::runtime_error("disk full"); });
                     },
                     CopyTakenBack::IndexNotRestored, ENOSPC, true, true},
        // Something the copy's removal cannot take away stands in its place.
        TakeBackCase{"CopyNotRemoved",
                     [](const KeptCopy& kept) {
                       fs::remove(kept.pdf);
                       fs::create_directories(kept.pdf / "inside");
                     },
                     CopyTakenBack::CopyNotRemoved, ENOTEMPTY, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
