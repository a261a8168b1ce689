// "請求書" keeps a PDF copy and an index line of every invoice before the
// page goes to the printer, prints nothing when the copy cannot be kept, and
// takes the copy back when the page then cannot be printed.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "entry/entry_tab_harness.h"
#include "ledger/invoice_index.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

using fixtures::Row;

class InvoiceCopyTest : public EntryTabTest {
 protected:
  void SetUp() override {
    EntryTabTest::SetUp();
    state_.settings.user = InvoiceSeller();
    // The year folder "2003": January closing on the 20th reaches back into
    // December 2002.
    writeMonth("M-1URI.DAT", {CustomerRow("外掛20日", 100)});
    writeMonth("M-0URI.DAT", {CustomerRow("外掛20日", 10000)});
  }
  void printJanuary() {
    clickKind("売上");
    clickMonth(1);
    clickItem(0);
    click("Command10");
  }
  fs::path copies() const { return fs::path(dataDir_) / "請求書控"; }
  std::vector<std::string> pdfs() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(copies(), ec))
      if (e.path().extension() == ".pdf") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> indexLines() const {
    const std::string index = DecodeCp932(fixtures::ReadBytes(copies() / "一覧.csv"));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = index.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(index.substr(at, end - at));
    return lines;
  }
};

// Days 1 .. 20 of January (100 d) and 21 .. 31 of December (10000 d):
// 21,000 + 2,860,000 = 2,881,000; tax Int(2,881,000 x 1.05) - 2,881,000 = 144,050.
TEST_F(InvoiceCopyTest, EveryInvoiceLeavesACopyAndItsIndexLineBeforeItIsPrinted) {
  std::vector<std::size_t> keptWhenPrinting;
  whilePrinting_ = [&] { keptWhenPrinting.push_back(pdfs().size()); };
  printJanuary();
  printJanuary();
  ASSERT_EQ(surfaces_.made.size(), 2u) << messages().join('|').toStdString();
  EXPECT_EQ(keptWhenPrinting, (std::vector<std::size_t>{1, 2}));

  const std::vector<std::string> files = pdfs();
  ASSERT_EQ(files.size(), 2u);  // the second copy never replaces the first
  for (const std::string& f : files) {
    EXPECT_NE(f.find("_売上01行_1月"), std::string::npos) << f;
    EXPECT_TRUE(fixtures::ReadBytes(copies() / f).starts_with("%PDF")) << f;
  }
  const std::vector<std::string> lines = indexLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "\"発行日時\",\"請求月\",\"得意先\",\"取引期間開始\",\"取引期間終了\",\"税抜金額\",\"消費税額\",\"税込金額\","
            "\"登録番号\",\"ファイル名\"");
  std::vector<std::string> named;  // the file name, the last field of each line
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(
                  "\",\"1月\",\"青葉\",\"2002/12/21\",\"2003/01/20\",\"2881000\",\"144050\",\"3025050\",\"\",\""),
              std::string::npos)
        << lines[i];
    const std::size_t start = lines[i].rfind(",\"") + 2;
    named.push_back(lines[i].substr(start, lines[i].size() - start - 1));
  }
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, files);
}

TEST_F(InvoiceCopyTest, ARegisteredSellersLineHoldsTheNumber) {
  state_.settings.invoice = {"T7000012050002", "商品代金", ""};
  printJanuary();
  ASSERT_EQ(surfaces_.made.size(), 1u);
  const std::vector<std::string> lines = indexLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("\"3025050\",\"T7000012050002\",\""), std::string::npos) << lines[1];
}

// The tests run as root, whom a read-only folder does not stop; a plain file
// where the copies folder belongs leaves no folder to write into either.
TEST_F(InvoiceCopyTest, ACopiesFolderThatCannotBeWrittenPrintsNothingAndSaysWhy) {
  std::ofstream(copies()) << "x";
  printJanuary();
  EXPECT_TRUE(surfaces_.made.empty());
  EXPECT_EQ(messages().last(), U(InvoiceCopyNotKept(KeptCopyPart::Copy, ReasonOfSystemError(ENOTDIR), ENOTDIR)));
  EXPECT_EQ(fixtures::ReadBytes(copies()), "x");
}

// A copies folder made read-only refuses the copy for every account, root's
// too, which the system itself would let write.
TEST_F(InvoiceCopyTest, AReadOnlyCopiesFolderPrintsNothingAndSaysWhy) {
  fs::create_directories(copies());
  fs::permissions(copies(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  printJanuary();
  fs::permissions(copies(), fs::perms::owner_all);
  EXPECT_TRUE(surfaces_.made.empty());
  EXPECT_EQ(messages().last(), U(InvoiceCopyNotKept(KeptCopyPart::Copy, Reason::NoPermission, EACCES)));
  EXPECT_TRUE(pdfs().empty());
  EXPECT_FALSE(fs::exists(copies() / "一覧.csv"));
}

// A copy whose line cannot be written is not kept either.
TEST_F(InvoiceCopyTest, AnIndexThatCannotBeWrittenPrintsNothingAndKeepsNoCopy) {
  fs::create_directories(copies() / "一覧.csv");
  printJanuary();
  EXPECT_TRUE(surfaces_.made.empty());
  EXPECT_EQ(messages().last(),
            U(InvoiceCopyNotKept(KeptCopyPart::Index, Reason::IsFolder, EISDIR, Situation::CannotRead)));
  EXPECT_TRUE(pdfs().empty());
}

// The printer fails after the copy was kept: the copy and its line are taken
// back, so that the index counts no invoice that never went out; the next
// try leaves exactly one of each.
TEST_F(InvoiceCopyTest, AFailedPrintLeavesNoCopyAndTheNextTryExactlyOne) {
  surfaces_.failWith = U("プリンタが応答しません");
  printJanuary();
  ASSERT_EQ(surfaces_.made.size(), 1u);
  EXPECT_EQ(messages().last(), U(InvoiceNotPrinted("プリンタが応答しません", CopyTakenBack::Wholly)));
  EXPECT_EQ(dialogs_.shown().back().icon, Icon::Warning);
  EXPECT_TRUE(pdfs().empty());
  EXPECT_EQ(indexLines().size(), 1u);  // the header alone

  surfaces_.failWith.clear();
  printJanuary();
  ASSERT_EQ(surfaces_.made.size(), 2u);
  EXPECT_EQ(surfaces_.made.back()->documents(), 1);
  const std::vector<std::string> files = pdfs();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].find("-2.pdf"), std::string::npos) << files[0];
  const std::vector<std::string> lines = indexLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].ends_with(",\"" + files[0] + "\"")) << lines[1];
}

// An index whose last line lost its line end (edited by hand) gets the new
// line on a line of its own; the old line stays as it was.
TEST_F(InvoiceCopyTest, AnIndexWithoutItsLastLineEndGetsAWellFormedLine) {
  fs::create_directories(copies());
  const std::string old = "\"2003/01/05 09:00:00\",\"1月\",\"青葉\",\"2002/12/21\",\"2003/01/20\",\"1\",\"0\",\"1\","
                          "\"\",\"old.pdf\"";
  std::ofstream(copies() / "一覧.csv", std::ios::binary) << InvoiceIndexHeader() << EncodeCp932(old);
  printJanuary();
  ASSERT_EQ(surfaces_.made.size(), 1u) << messages().join('|').toStdString();
  const std::vector<std::string> lines = indexLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], old);
  EXPECT_TRUE(lines[2].starts_with("\"")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with(",\"" + pdfs().at(0) + "\"")) << lines[2];
}

// An index saved again as UTF-8 by a spreadsheet is not added to: nothing is
// printed or kept, and the message names the index and what to do.
TEST_F(InvoiceCopyTest, AnIndexSavedAsUtf8PrintsNothing) {
  fs::create_directories(copies());
  const std::string utf8 = "\"発行日時\",\"請求月\"\r\n\"2003/01/05 09:00:00\",\"1月\"\r\n";
  std::ofstream(copies() / "一覧.csv", std::ios::binary) << utf8;
  printJanuary();
  EXPECT_TRUE(surfaces_.made.empty());
  EXPECT_EQ(messages().last(), U(InvoiceIndexNotCp932()));
  EXPECT_TRUE(messages().last().contains(U("「一覧.csv」"))) << messages().last().toStdString();
  EXPECT_TRUE(pdfs().empty());
  EXPECT_EQ(fixtures::ReadBytes(copies() / "一覧.csv"), utf8);
}

struct SafeWriteCase {
  const char* name;
  const char* regNo;  // "" for an unregistered seller
};
void PrintTo(const SafeWriteCase& c, std::ostream* os) { *os << c.name; }

class InvoiceCopySafeWriteTest : public InvoiceCopyTest, public ::testing::WithParamInterface<SafeWriteCase> {};

// Either page's copy is flushed and renamed into place before its line is
// written: after a power cut the index never names an empty PDF.
TEST_P(InvoiceCopySafeWriteTest, TheCopyReachesTheDiskBeforeItsLine) {
  state_.settings.invoice = {GetParam().regNo, "商品代金", ""};
  std::vector<std::string> written;
  SetWriteFaultForTesting([&written](const fs::path& temporary) { written.push_back(temporary.filename().string()); });
  printJanuary();
  SetWriteFaultForTesting(nullptr);
  ASSERT_EQ(surfaces_.made.size(), 1u) << messages().join('|').toStdString();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_TRUE(written[0].starts_with("." + pdfs().at(0) + ".")) << written[0];
  EXPECT_TRUE(written[1].starts_with(".一覧.csv.")) << written[1];
}

INSTANTIATE_TEST_SUITE_P(Sellers, InvoiceCopySafeWriteTest,
                         ::testing::Values(SafeWriteCase{"Unregistered", ""},
                                           SafeWriteCase{"Registered", "T7000012050002"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo::testing
