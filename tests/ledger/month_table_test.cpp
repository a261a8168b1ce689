// Month ledger files: loading, saving, month totals and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/file_io.h"
#include "fixtures/year_folder.h"
#include "ledger/month_table.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::Row;
using fixtures::Sjis;
using fixtures::TempAppDir;
using fixtures::WriteMonthFile;

// The tax factor 1.05 in Currency's raw units; with it a tax-exclusive 1001 grows to 1051.05,
// which the rowsOfEveryMode case rounds down to 1051.
const Currency kFactor105 = Currency::fromRaw(10500);

// Turns a decimal text such as "1051.05" into a Currency by way of a double, for the expected
// values of the checks.
Currency C(const char* text) { return Currency::fromDouble(std::stod(text)); }

// TukiLoad finds its file from FileMonth and FileKind, so both are set before the call on an
// otherwise fresh table.
MonthTable Load(const std::string& dataDir, const std::string& month, const std::string& kind,
                Currency factor = kFactor105) {
  MonthTable t;
  t.FileMonth = month;
  t.FileKind = kind;
  TukiLoad(t, dataDir, factor);
  return t;
}

// Thirteen files per kind, months 0 to 12, are loaded and saved again; removing each file first
// makes sure the bytes compared were written by TukiSave and not left from before.
TEST(MonthFileRoundTrip, EverySampleFileIsWrittenBackByteForByte) {
  TempAppDir app;
  fixtures::CopySamples(app.path());
  // Ends in a slash, since file paths in these tests are built by appending the file name to the
  // folder.
  const std::string dataDir = (app.path() / "2003").string() + "/";
  const std::string kinds[] = {"uri", "shi", "kei"};
  for (const std::string& kind : kinds) {
    for (int m = 0; m <= 12; ++m) {
      SCOPED_TRACE(MonthFileName(MonthSuffix(m), kind));
      const fs::path file = app.path() / "2003" / MonthFileName(MonthSuffix(m), kind);
      const std::string before = ReadBytes(file);
      MonthTable t = Load(dataDir, MonthSuffix(m), kind);
      fs::remove(file);
      TukiSave(t, dataDir);
      EXPECT_EQ(ReadBytes(file), before);
    }
  }
}

// A comma inside a name must stay inside its quoted field, and half-width katakana and the signs
// of the second row must go to CP932 and back unchanged.
TEST(MonthFileRoundTrip, NamesWithCommasKatakanaAndNecCharactersSurvive) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  const std::vector<Row> rows = {
      {"株式会社ｱｵﾊﾞ, 本社", "外掛月末", {{1, "1000"}}, {{1, "1051.05"}}},
      {"①番館～カフェ", "無掛15日", {{31, "-300"}}, {}},
  };
  WriteMonthFile(dir, "M-4uri.DAT", rows);
  const std::string before = ReadBytes(dir + "M-4uri.DAT");

  MonthTable t = Load(dir, "-4", "uri");
  // Row indexes start at 1, and so do day indexes, which run to 31.
  ASSERT_EQ(t.RowCount, 2);
  EXPECT_EQ(t.ItemName[1], "株式会社ｱｵﾊﾞ, 本社");
  EXPECT_EQ(t.ItemName[2], "①番館～カフェ");
  EXPECT_EQ(t.DaySettled[1][1], C("1051.05"));
  EXPECT_EQ(t.DayAmount[2][31], C("-300"));
  TukiSave(t, dir);
  EXPECT_EQ(ReadBytes(dir + "M-4uri.DAT"), before);
}

// Characters with a second code in CP932 (NEC row 13 signs, IBM extension
// kanji) keep the code the file used; a name typed anew gets the usual code.
TEST(MonthFileRoundTrip, SecondCodesOfTheSameCharacterKeepTheirBytes) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  // A name field and an attribute field in raw CP932 bytes; the check below gives the UTF-8 text
  // the name must read as.
  const std::string rowLine = "\"\x87\x90\x87\x9A\xED\x40\",\"\xFA\x54\x96\xB3\x8C\xBB**\"\r\n";
  std::string bytes = rowLine;
  // Each of the 31 day lines holds an amount and a settled value of zero.
  for (int d = 1; d <= 31; ++d) bytes += "0,0\r\n";
  std::ofstream(dir + "M-1kei.DAT", std::ios::binary) << bytes;

  MonthTable t = Load(dir, "-1", "kei");
  ASSERT_EQ(t.RowCount, 1);
  EXPECT_EQ(t.ItemName[1], "\u2252\u2235\u7E8A");
  TukiSave(t, dir);
  // Saving the unchanged name must give back the exact file, including the second codes it came
  // with.
  EXPECT_EQ(ReadBytes(dir + "M-1kei.DAT"), bytes);

  // A name typed anew carries no remembered bytes, so it is stored with the usual code.
  t.ItemName[1] = "\u2252";
  TukiSave(t, dir);
  // Four bytes: the opening quote, the two-byte code and the closing quote.
  EXPECT_EQ(ReadBytes(dir + "M-1kei.DAT").substr(0, 4), "\"\x81\xE0\"");
}

// An empty file is no error, and saving a table with no rows writes a file of zero bytes rather
// than removing it.
TEST(MonthFile, EmptyFileLoadsAsNoRowsAndEmptyTableSavesNoBytes) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  WriteMonthFile(dir, "M-1kei.DAT", {});
  MonthTable t = Load(dir, "-1", "kei");
  EXPECT_EQ(t.RowCount, 0);
  EXPECT_EQ(t.MonthTotal, Currency{});
  TukiSave(t, dir);
  EXPECT_TRUE(fs::exists(dir + "M-1kei.DAT"));
  EXPECT_EQ(fs::file_size(dir + "M-1kei.DAT"), 0u);
}

// RowCount and MonthTotal are preset so the test shows TukiLoad resets them without a file; the
// folder staying empty shows that loading creates none.
TEST(MonthFile, MissingFileLoadsEmptyAndIsNotCreated) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  MonthTable t;
  t.RowCount = 4;
  t.MonthTotal = Currency::fromInt(99);
  t.FileMonth = "-5";
  t.FileKind = "URI";
  TukiLoad(t, dir, kFactor105);
  EXPECT_EQ(t.RowCount, 0);
  EXPECT_EQ(t.MonthTotal, Currency{});
  EXPECT_TRUE(fs::is_empty(dir));
}

// Quoted empty day fields read as zero; on save they are written in the fixture's plain zero form,
// so this file does not come back byte for byte.
TEST(MonthFile, EmptyQuotedDayFieldsReadAsZeroAndAreWrittenAsZeros) {
  TempAppDir app;
  const std::string dir = app.yearDir("2004");
  Row row{"山田商店", "外掛20日", {}, {}};
  for (int d = 1; d <= 31; ++d) {
    row.amount[d] = "\"\"";
    row.settled[d] = "\"\"";
  }
  WriteMonthFile(dir, "M-3URI.DAT", {row});
  MonthTable t = Load(dir, "-3", "URI");
  ASSERT_EQ(t.RowCount, 1);
  for (int d = 1; d <= 31; ++d) {
    EXPECT_EQ(t.DayAmount[1][d], Currency{});
    EXPECT_EQ(t.DaySettled[1][d], Currency{});
  }
  TukiSave(t, dir);
  EXPECT_EQ(ReadBytes(dir + "M-3URI.DAT"), fixtures::MonthFileBytes({{"山田商店", "外掛20日", {}, {}}}));
}

// expected is the month total at the given factor; in rowsOfEveryMode the credit row's -1001
// becomes -1051.05, and rounding down gives -1052, not -1051.
struct MonthTotalCase {
  const char* label;
  std::vector<Row> rows;
  Currency factor;
  Currency expected;
};

class MonthTotalTest : public ::testing::TestWithParam<MonthTotalCase> {};

// Each case writes its own file and checks only MonthTotal, loaded with the case's factor.
TEST_P(MonthTotalTest, TaxExclusiveRowsAreGrossedUpAndRoundedDownOncePerRow) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  WriteMonthFile(dir, "M-6shi.DAT", GetParam().rows);
  EXPECT_EQ(Load(dir, "-6", "shi", GetParam().factor).MonthTotal, GetParam().expected);
}

// What each row adds follows the one tax-mode rule (tests/ledger/day_sums_test);
// here the rows of a file are added up, each rounded on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthTotalTest,
    ::testing::Values(
        MonthTotalCase{"twoRowsOfTen",
                       {{"a", "外現**", {{1, "10"}}, {}}, {"b", "外掛5日", {{2, "10"}}, {}}},
                       kFactor105, Currency::fromInt(20)},
        // 1051 + 1001 - 1052 + 10
        MonthTotalCase{"rowsOfEveryMode",
                       {{"a", "外現**", {{1, "1000"}, {2, "1"}}, {}},
                        {"b", "内現**", {{1, "1000"}, {2, "1"}}, {}},
                        {"c", "外掛月末", {{3, "-1001"}}, {}},
                        {"d", "", {{1, "10"}}, {}}},
                       kFactor105, Currency::fromInt(1010)}),
    [](const auto& info) { return std::string(info.param.label); });

// Rows past the new RowCount keep what the earlier load put there, so only RowCount tells which
// rows belong to the loaded month.
TEST(MonthFile, LoadingFewerRowsLeavesTheRowsAboveUntouched) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  std::vector<Row> five;
  for (int i = 1; i <= 5; ++i) five.push_back({"item" + std::to_string(i), "無現**", {{1, std::to_string(i)}}, {}});
  WriteMonthFile(dir, "M-1uri.DAT", five);
  WriteMonthFile(dir, "M-2uri.DAT", {five[0], five[1], five[2]});

  MonthTable t = Load(dir, "-1", "uri");
  t.FileMonth = "-2";
  TukiLoad(t, dir, kFactor105);
  EXPECT_EQ(t.RowCount, 3);
  EXPECT_EQ(t.ItemName[4], "item4");
  EXPECT_EQ(t.DayAmount[5][1], Currency::fromInt(5));
}

// The kind is found in either letter case, and a save writes back under the name it found, so no
// second file in the other case appears.
TEST(MonthFile, KindCodeIsFoundInEitherLetterCaseAndSaveReplacesTheExistingFile) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  WriteMonthFile(dir, "M-5URI.DAT", {{"a", "無現**", {{5, "100"}}, {}}});
  WriteMonthFile(dir, "M-7uri.DAT", {{"b", "無現**", {{7, "700"}}, {}}});

  MonthTable lower = Load(dir, "-5", "uri");
  ASSERT_EQ(lower.RowCount, 1);
  lower.DayAmount[1][5] = Currency::fromInt(200);
  TukiSave(lower, dir);

  MonthTable upper = Load(dir, "-7", "URI");
  ASSERT_EQ(upper.RowCount, 1);
  EXPECT_EQ(upper.ItemName[1], "b");
  TukiSave(upper, dir);

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"M-5URI.DAT", "M-7uri.DAT"}));
  // The earlier save went to M-5URI.DAT, as loading it again with the upper-case kind shows.
  EXPECT_EQ(Load(dir, "-5", "URI").DayAmount[1][5], Currency::fromInt(200));
}

// A file that must fail to load, with a text the error message must contain: the line number, or
// the row limit.
struct DamagedCase {
  const char* label;
  std::string bytes;
  const char* lineText;  // the message must name this line
};

// One row per item with no day amounts, in the fixture's layout of a name line followed by the day
// lines.
std::string RowsBytes(int count) {
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) rows.push_back({"x" + std::to_string(i), "無現**", {}, {}});
  return fixtures::MonthFileBytes(rows);
}

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

// The table is filled beforehand so the test can show that a failed load changes none of its
// fields and leaves the file untouched.
TEST_P(DamagedFileTest, IsReportedWithFileAndLineAndNeverHalfLoaded) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  std::ofstream(dir + "M-8kei.DAT", std::ios::binary) << GetParam().bytes;

  MonthTable t;
  t.ItemName[1] = "before";
  t.RowCount = 1;
  t.MonthTotal = Currency::fromInt(7);
  t.FileMonth = "-8";
  t.FileKind = "kei";
  try {
    TukiLoad(t, dir, kFactor105);
    FAIL() << "a damaged file loaded";
  } catch (const FileError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("M-8kei.DAT"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().lineText), std::string::npos) << message;
  }
  EXPECT_EQ(t.ItemName[1], "before");
  EXPECT_EQ(t.RowCount, 1);
  EXPECT_EQ(t.MonthTotal, Currency::fromInt(7));
  EXPECT_EQ(ReadBytes(dir + "M-8kei.DAT"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"endsInsideARow", RowsBytes(2).substr(0, RowsBytes(2).size() - 10), "63"},
        DamagedCase{"moreThanHundredRows", RowsBytes(101), "100件を超えています"},
        DamagedCase{"notCp932", "\"a\x81\x7f\",\"\"\r\n" + RowsBytes(1).substr(RowsBytes(1).find('\n') + 1), "1"},
        DamagedCase{"numberBeyondRange",
                    "\"a\",\"\"\r\n99999999999999999999,0\r\n" + RowsBytes(1).substr(RowsBytes(1).find('\n') + 1 + 5),
                    "2"}),
    [](const auto& info) { return std::string(info.param.label); });

// The 18 bytes checked are the opening quote, the letters a to d, the six two-byte codes the
// mapped characters are stored with, and the closing quote.
TEST(MonthFileSave, JisFormCharactersAreStoredAsTheirCp932Counterparts) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  MonthTable t;
  t.FileMonth = "-1";
  t.FileKind = "uri";
  t.RowCount = 1;
  t.ItemName[1] = "a\u301Cb\u2212c\u2016d\u00A2\u00A3\u00AC";
  t.ItemAttr[1] = "無現**";
  TukiSave(t, dir);
  const std::string bytes = ReadBytes(dir + "M-1uri.DAT");
  EXPECT_EQ(bytes.substr(0, 18), "\"a\x81\x60" "b\x81\x7C" "c\x81\x61" "d\x81\x91\x81\x92\x81\xCA\"");
}

// A character outside CP932 and a double quote are both refused with EncodingError, and the
// earlier file keeps every byte, so nothing is written when a name is refused.
TEST(MonthFileSave, TextThatCannotBeStoredIsRefusedBeforeAnyByteIsWritten) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  WriteMonthFile(dir, "M-2shi.DAT", {{"old", "無現**", {{2, "5"}}, {}}});
  const std::string before = ReadBytes(dir + "M-2shi.DAT");

  MonthTable t = Load(dir, "-2", "shi");
  for (const char* bad : {"café\xF0\x9F\x8D\xB0", "say \"hi\""}) {
    t.ItemName[1] = bad;
    EXPECT_THROW(TukiSave(t, dir), EncodingError) << bad;
    EXPECT_EQ(ReadBytes(dir + "M-2shi.DAT"), before);
  }
}

// The write fault hook makes the write throw; TukiSave reports that as FileError, the old file
// keeps its bytes, and the single entry left in the folder shows no partial or extra file stays
// behind.
TEST(MonthFileSave, FailedWriteLeavesThePreviousFileAsItWas) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  WriteMonthFile(dir, "M-9uri.DAT", {{"old", "無現**", {{9, "900"}}, {}}});
  const std::string before = ReadBytes(dir + "M-9uri.DAT");

  MonthTable t = Load(dir, "-9", "uri");
  t.DayAmount[1][9] = Currency::fromInt(1);
  SetWriteFaultForTesting([](const fs::path&) { throw std::runtime_error("disk full"); });
  EXPECT_THROW(TukiSave(t, dir), FileError);
  // The hook affects later writes too, so it is cleared as soon as the throwing save is done.
  SetWriteFaultForTesting(nullptr);
  EXPECT_EQ(ReadBytes(dir + "M-9uri.DAT"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Two days of 900000000000000 each sum to 1800000000000000; the load refuses that sum with an
// Error and RowCount stays at zero.
TEST(MonthFileSave, SumOutOfRangeIsRefusedAtLoad) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  WriteMonthFile(dir, "M-1uri.DAT", {{"a", "無現**", {{1, "900000000000000"}, {2, "900000000000000"}}, {}}});
  MonthTable t;
  t.FileMonth = "-1";
  t.FileKind = "uri";
  EXPECT_THROW(TukiLoad(t, dir, kFactor105), Error);
  EXPECT_EQ(t.RowCount, 0);
}

}  // namespace
}  // namespace tarvelo
