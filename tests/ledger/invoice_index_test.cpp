// The index of the kept invoice copies: which bytes can take another line, a
// line added to an index whose last line lost its end, and two indexes joined
// without losing a line.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/year_folder.h"
#include "ledger/invoice_index.h"

namespace tarvelo {
namespace {

using fixtures::Sjis;

const std::string kHeader =
    "\"発行日時\",\"請求月\",\"得意先\",\"取引期間開始\",\"取引期間終了\",\"税抜金額\",\"消費税額\",\"税込金額\","
    "\"登録番号\",\"ファイル名\"";

// The line of a copy issued at `time` whose PDF is `file`, without its line
// end; `customer` tells lines of the same copy apart when one was edited.
std::string CopyLine(const std::string& time, const std::string& file, const std::string& customer = "青葉商店") {
  return "\"" + time + "\",\"6月\",\"" + customer + "\",\"2026/05/16\",\"2026/06/15\",\"1000\",\"100\",\"1100\",\"\",\"" +
         file + "\"";
}

const std::string kA = CopyLine("2026/06/20 10:00:00", "a.pdf");
const std::string kB = CopyLine("2026/06/20 11:00:00", "b.pdf");
const std::string kC = CopyLine("2026/06/20 12:00:00", "c.pdf");
const std::string kD = CopyLine("2026/06/20 13:00:00", "d.pdf");

// An index of `lines` (UTF-8, each ended by CR LF) in CP932.
std::string Index(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return Sjis(text);
}

TEST(InvoiceIndex, TheHeaderIsTheFirstLineOfEveryNewIndex) {
  EXPECT_EQ(InvoiceIndexHeader(), Index({kHeader}));
}

struct ReadableCase {
  const char* name;
  std::string bytes;
  bool readable;
};
void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class ReadsAsInvoiceIndexTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadsAsInvoiceIndexTest, OnlyCp932RecordsTakeAnotherLine) {
  EXPECT_EQ(ReadsAsInvoiceIndex(GetParam().bytes), GetParam().readable);
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, ReadsAsInvoiceIndexTest,
    ::testing::Values(
        ReadableCase{"AsWritten", Index({kHeader, kA}), true}, ReadableCase{"Empty", "", true},
        ReadableCase{"LastLineEndLost", Sjis(kHeader + "\r\n" + kA), true},
        // A spreadsheet that keeps the encoding writes the texts without quotes.
        ReadableCase{"SavedAgainAsCp932WithoutQuotes", Sjis("発行日時,請求月\r\n2026/06/20 10:00,6月\r\n"), true},
        ReadableCase{"SavedAgainAsUtf8", kHeader + "\r\n" + kA + "\r\n", false},
        ReadableCase{"SavedAgainAsUtf8WithMark", "\xEF\xBB\xBF" + Sjis("\"2026/06/20 10:00:00\"\r\n"), false},
        ReadableCase{"QuoteNeverClosed", Sjis(kHeader + "\r\n\"2026/06/20 10:00:00,6月\r\n"), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddedLineCase {
  const char* name;
  std::string index;
  std::string expected;
};
void PrintTo(const AddedLineCase& c, std::ostream* os) { *os << c.name; }

class WithIndexLineTest : public ::testing::TestWithParam<AddedLineCase> {};

TEST_P(WithIndexLineTest, TheNewLineStandsOnALineOfItsOwn) {
  EXPECT_EQ(WithIndexLine(GetParam().index, Sjis(kB + "\r\n")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, WithIndexLineTest,
    ::testing::Values(AddedLineCase{"New", "", Index({kHeader, kB})},
                      AddedLineCase{"Whole", Index({kHeader, kA}), Index({kHeader, kA, kB})},
                      AddedLineCase{"LastLineEndLost", Sjis(kHeader + "\r\n" + kA), Index({kHeader, kA, kB})},
                      AddedLineCase{"OnlyTheLineFeedLost", Sjis(kHeader + "\r\n" + kA + "\r"), Index({kHeader, kA, kB})},
                      AddedLineCase{"LineFeedsOnly", Sjis(kHeader + "\n" + kA + "\n"),
                                    Sjis(kHeader + "\n" + kA + "\n" + kB + "\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

struct MergeCase {
  const char* name;
  std::string kept;   // the destination's index
  std::string other;  // the source's
  std::string expected;
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergedInvoiceIndexTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedInvoiceIndexTest, KeepsEveryLineOnceInTheOrderOfIssue) {
  EXPECT_EQ(MergedInvoiceIndex(GetParam().kept, GetParam().other), GetParam().expected);
}

const std::string kGarbled = "\"2026/06/20 10:30:00\",\"6月\",\"途中まで";

INSTANTIATE_TEST_SUITE_P(
    Indexes, MergedInvoiceIndexTest,
    ::testing::Values(
        // A backup copied back into the year folder after one more invoice.
        MergeCase{"BackupCopiedBackAfterOneMoreInvoice", Index({kHeader, kA, kB, kC}), Index({kHeader, kA, kB}),
                  Index({kHeader, kA, kB, kC})},
        MergeCase{"BackupGainsTheNewInvoice", Index({kHeader, kA, kB}), Index({kHeader, kA, kB, kC}),
                  Index({kHeader, kA, kB, kC})},
        MergeCase{"InterleavedByIssueTime", Index({kHeader, kA, kC}), Index({kHeader, kB, kD}),
                  Index({kHeader, kA, kB, kC, kD})},
        MergeCase{"NoIndexYet", "", Index({kHeader, kB, kA}), Index({kHeader, kA, kB})},
        // The same PDF is the same line, even where one side was edited.
        MergeCase{"SamePdfIsTheSameLine", Index({kHeader, CopyLine("2026/06/20 10:00:00", "a.pdf", "青葉")}),
                  Index({kHeader, kA, kB}), Index({kHeader, CopyLine("2026/06/20 10:00:00", "a.pdf", "青葉"), kB})},
        // A line that cannot be read stays below the line it followed.
        MergeCase{"UnreadableLineKeepsItsPlace", Index({kHeader, kA, kGarbled, kC}), Index({kHeader, kB, kGarbled}),
                  Index({kHeader, kA, kGarbled, kB, kC})},
        MergeCase{"LastLineEndLost", Sjis(kHeader + "\r\n" + kA), Sjis(kHeader + "\r\n" + kB),
                  Index({kHeader, kA, kB})},
        // The kept header stays the one header; a blank line carries nothing.
        MergeCase{"KeptHeaderStays", Sjis("発行日時,請求月\r\n" + kA + "\r\n\r\n"), Index({kHeader, kB}),
                  Index({"発行日時,請求月", kA, kB})},
        MergeCase{"IndexWithoutHeaderGainsOne", Index({kB}), Index({kA}), Index({kHeader, kA, kB})},
        // A first line that is no header is a line like any other.
        MergeCase{"OtherFirstLineThatIsNoHeader", Index({kHeader, kA}), Index({"メモ", kB}),
                  Index({kHeader, "メモ", kA, kB})},
        MergeCase{"OtherHeaderWithoutQuotes", Index({kHeader, kA}),
                  Sjis("発行日時,請求月,得意先,取引期間開始,取引期間終了,税抜金額,消費税額,税込金額,登録番号,ファイル名\r\n" +
                       kB + "\r\n"),
                  Index({kHeader, kA, kB})},
        // Times a spreadsheet wrote without leading zeros or seconds.
        MergeCase{"TimesAsASpreadsheetWritesThem", Index({kHeader, CopyLine("2026/06/20 9:05", "x.pdf")}),
                  Index({kHeader, CopyLine("2026/06/03 23:59:59", "y.pdf")}),
                  Index({kHeader, CopyLine("2026/06/03 23:59:59", "y.pdf"), CopyLine("2026/06/20 9:05", "x.pdf")})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
