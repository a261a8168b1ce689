// The year ledger: thirteen month files of a kind with their year totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "fixtures/year_folder.h"
#include "ledger/year_ledger.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::Row;
using fixtures::TempAppDir;

// The factor 1.05 in Currency's fixed point, where 10000 raw is 1.
const Currency kFactor105 = Currency::fromRaw(10500);

// Holds everything one NenLoad call fills. fileMissing starts at 0, so any other value comes from
// the load.
struct Loaded {
  YearLedger year;
  MonthTable table;
  std::int16_t fileMissing = 0;
  NenLoadResult result;
};

// Loads all thirteen month files of one kind at the single factor 1.05, with no reduced items.
std::unique_ptr<Loaded> Load(const std::string& dataDir, const std::string& kind) {
  auto l = std::make_unique<Loaded>();
  l->table.FileKind = kind;
  l->result = NenLoad(l->year, l->table, dataDir, kFactor105, l->fileMissing);
  return l;
}

TEST(YearLedger, TotalsArePlainPerDayAndTaxAdjustedPerItem) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  // Each row is a name, an attribute, day amounts and day settled amounts. The base rows are
  // empty, and month 0 and January replace them with figures.
  const std::vector<Row> empty = {{"a", "外現**", {}, {}}, {"b", "内現**", {}, {}}};
  const std::vector<Row> january = {{"a", "外現**", {{5, "1000"}}, {}}, {"b", "内現**", {{5, "1000"}}, {}}};
  const std::vector<Row> previousDecember = {{"a", "外現**", {{5, "777"}}, {{5, "3"}}}, {"b", "内現**", {}, {}}};
  // Month key 0 is the file before January, which is loaded but counted in no total.
  fixtures::WriteKind(dir, "uri", empty, {{0, previousDecember}, {1, january}});

  auto l = Load(dir, "uri");
  EXPECT_TRUE(l->result.complete);
  EXPECT_EQ(l->fileMissing, 0);
  // Day 5 of January is 1000 + 1000 = 2000, with no tax applied per day.
  EXPECT_EQ(l->year.YearDayTotal[1][5], Currency::fromInt(2000));
  // The exclusive row is 1000 × 1.05 = 1050 and the inclusive row stays 1000, so the year total is
  // 2050.
  EXPECT_EQ(l->year.YearItemTotal[1], Currency::fromInt(1050));
  EXPECT_EQ(l->year.YearItemTotal[2], Currency::fromInt(1000));
  EXPECT_EQ(l->year.YearTotal, Currency::fromInt(2050));
  // The previous December is loaded but counts in no total.
  EXPECT_EQ((*l->year.YearAmount)[1][0][5], Currency::fromInt(777));
  // YearAmount and YearSettled are indexed [row][month][day] through a pointer.
  EXPECT_EQ((*l->year.YearSettled)[1][0][5], Currency::fromInt(3));
  EXPECT_EQ(l->year.YearDayTotal[0][5], Currency{});
  // The month table is left holding December.
  EXPECT_EQ(l->table.FileMonth, "-12");
  EXPECT_EQ(l->table.RowCount, 2);
  EXPECT_EQ(l->table.ItemName[2], "b");
}

// Each month is 10 × 1.05 = 10.5, rounded down to 10, so twelve months give 120. Taxing the year's
// 120 at once would give 126.
TEST(YearLedger, TaxIsRoundedDownPerMonthNotOverTheYear) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  std::map<int, std::vector<Row>> months;
  for (int m = 1; m <= 12; ++m) months[m] = {{"a", "外掛月末", {{1, "10"}}, {}}};
  fixtures::WriteKind(dir, "kei", {{"a", "外掛月末", {}, {}}}, months);
  auto l = Load(dir, "kei");
  EXPECT_EQ(l->year.YearItemTotal[1], Currency::fromInt(120));
  EXPECT_EQ(l->year.YearTotal, Currency::fromInt(120));
}

// With no files all thirteen are named as missing, firstMissingMonth is 0, and nothing is written
// into the folder.
TEST(YearLedger, KindWithoutFilesSetsFileMissingAndLeavesTotalsZero) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  auto l = Load(dir, "shi");
  EXPECT_FALSE(l->result.complete);
  EXPECT_EQ(l->result.firstMissingMonth, 0);
  EXPECT_EQ(l->result.missingFiles.size(), 13u);
  EXPECT_EQ(l->fileMissing, 1);
  EXPECT_EQ(l->year.YearRowCount, 0);
  EXPECT_EQ(l->year.YearTotal, Currency{});
  EXPECT_TRUE(fs::is_empty(dir));
}

// After month 7 is removed, reading stops there, so only months 1 to 6 count: 6 × 5 = 30.
TEST(YearLedger, MissingMonthStopsReadingAndIsNamed) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  fixtures::WriteKind(dir, "uri", {{"a", "無現**", {{1, "5"}}, {}}});
  fs::remove(dir + "M-7uri.DAT");
  auto l = Load(dir, "uri");
  EXPECT_FALSE(l->result.complete);
  EXPECT_EQ(l->result.firstMissingMonth, 7);
  EXPECT_EQ(l->result.missingFiles, std::vector<std::string>{"M-7uri.DAT"});
  EXPECT_EQ(l->fileMissing, 1);
  EXPECT_EQ(l->year.YearItemTotal[1], Currency::fromInt(30));  // months 1..6
}

// Saving must rewrite each sample file as read, except that empty day lines ("","") come back as
// 0,0. The count of 40 entries shows that no extra file is left behind.
TEST(YearLedger, LoadThenSaveRewritesEverySampleFileIdentically) {
  TempAppDir app;
  fixtures::CopySamples(app.path());
  for (const std::string year : {"2003", "2004"}) {
    const std::string dir = (app.path() / year).string() + "/";
    for (const std::string kind : {"uri", "SHI", "kei"}) {
      SCOPED_TRACE(year + " " + kind);
      auto l = Load(dir, kind);
      ASSERT_TRUE(l->result.complete);
      // Files as they were, but with the day lines in the number encoding.
      std::map<fs::path, std::string> expected;
      for (int m = 0; m <= 12; ++m) {
        const fs::path file = MonthFilePath(dir, MonthSuffix(m), kind);
        std::string bytes = ReadBytes(file);
        // 7 is the length of the searched text, so only that text is replaced.
        for (std::size_t at; (at = bytes.find("\"\",\"\"\r\n")) != std::string::npos;) bytes.replace(at, 7, "0,0\r\n");
        expected[file] = bytes;
      }
      // YearRowCount sets how many rows NenSave writes. It takes the table's count, so no row is
      // added or dropped.
      l->year.YearRowCount = l->table.RowCount;
      NenSave(l->year, l->table, dir);
      for (const auto& [file, bytes] : expected) EXPECT_EQ(ReadBytes(file), bytes) << file;
      EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 40);
    }
  }
}

// Month file m has amount 100+m and settled (50+m).25 on day m+1.
TEST(YearLedger, AddedRowGetsZerosEverywhereAndExistingRowsKeepTheirFigures) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  std::map<int, std::vector<Row>> months;
  for (int m = 0; m <= 12; ++m)
    months[m] = {{"a", "外掛月末", {{m + 1, std::to_string(100 + m)}}, {{m + 1, std::to_string(50 + m) + ".25"}}}};
  fixtures::WriteKind(dir, "uri", {}, months);

  auto l = Load(dir, "uri");
  // Setting one more row than was loaded makes row 2, named in the table, get written with zeros
  // into all thirteen files.
  l->year.YearRowCount = static_cast<std::int16_t>(l->table.RowCount + 1);
  l->table.ItemName[2] = "新しい得意先";
  l->table.ItemAttr[2] = "外現**";
  NenSave(l->year, l->table, dir);

  for (int m = 0; m <= 12; ++m) {
    SCOPED_TRACE(m);
    std::vector<Row> expected = months[m];
    expected.push_back({"新しい得意先", "外現**", {}, {}});
    EXPECT_EQ(ReadBytes(dir + MonthFileName(MonthSuffix(m), "uri")), fixtures::MonthFileBytes(expected));
  }
  // The table holds December: settled 50 + 12 + 0.25 = 62.25 on day 13, which is raw 622500.
  EXPECT_EQ(l->table.DaySettled[1][13], Currency::fromRaw(620000 + 2500));
}

// A ledger and table used before (another kind, more rows) are loaded
// again: whatever the earlier load left must not show through, and the table
// ends as the month files leave it, row by row.
TEST(YearLedger, ReloadWithFewerRowsLeavesNothingOfTheEarlierLoadInTheLedger) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  // uri has three rows and shi has two, except in December, which has only d1.
  fixtures::WriteKind(dir, "uri",
                      {{"u1", "外現**", {{3, "30"}}, {{3, "3"}}}, {"u2", "内現**", {{4, "40"}}, {}},
                       {"u3", "無掛月末", {{5, "50"}}, {{5, "5"}}}});
  // Two rows in every month but December, which has one.
  fixtures::WriteKind(dir, "shi", {{"s1", "無現**", {{1, "1"}}, {}}, {"s2", "外現**", {{2, "20"}}, {{2, "0.5"}}}},
                      {{12, {{"d1", "無現**", {{7, "7"}}, {{7, "7"}}}}}});

  Loaded l;
  l.table.FileKind = "uri";
  // The first load fills rows 1 to 3. The second, with fewer rows, must clear row 3 and December's
  // row 2 in the ledger.
  ASSERT_TRUE(NenLoad(l.year, l.table, dir, kFactor105, l.fileMissing).complete);
  l.table.FileKind = "shi";
  ASSERT_TRUE(NenLoad(l.year, l.table, dir, kFactor105, l.fileMissing).complete);

  for (int m = 0; m <= 12; ++m) {
    SCOPED_TRACE(m);
    for (int d = 0; d <= kDays; ++d) {
      EXPECT_EQ((*l.year.YearAmount)[3][m][d], Currency{});
      EXPECT_EQ((*l.year.YearSettled)[3][m][d], Currency{});
      if (m == 12) {
        EXPECT_EQ((*l.year.YearAmount)[2][m][d], Currency{});
      }
    }
  }
  EXPECT_EQ((*l.year.YearAmount)[2][11][2], Currency::fromInt(20));
  EXPECT_EQ(l.year.YearItemTotal[3], Currency{});
  // Row 2 is 20 × 1.05 = 21 in months 1 to 11, and December has no row 2.
  EXPECT_EQ(l.year.YearItemTotal[2], Currency::fromInt(21 * 11));  // 20 x 1.05 in months 1..11
  EXPECT_EQ(l.year.YearDayTotal[1][5], Currency{});
  // s1 gives 1 × 11, d1 gives 7 in December, and s2 gives 231, for 249 in all.
  EXPECT_EQ(l.year.YearTotal, Currency::fromInt(11 + 7 + 21 * 11));

  // The table holds December's one row; above it, row 2 of November and row 3
  // of the earlier kind, each with its own days.
  EXPECT_EQ(l.table.RowCount, 1);
  EXPECT_EQ(l.table.ItemName[1], "d1");
  EXPECT_EQ(l.table.DayAmount[1][7], Currency::fromInt(7));
  EXPECT_EQ(l.table.DayAmount[1][1], Currency{});
  EXPECT_EQ(l.table.ItemName[2], "s2");
  // Row 2 is left from November's load, where settled 0.5 is raw 5000.
  EXPECT_EQ(l.table.DaySettled[2][2], Currency::fromRaw(5000));
  // Row 3 still holds uri's last row from the first load. The table keeps rows above RowCount,
  // while the ledger does not.
  EXPECT_EQ(l.table.ItemName[3], "u3");
  EXPECT_EQ(l.table.DayAmount[3][5], Currency::fromInt(50));
}

// A name the file encoding cannot store makes NenSave throw EncodingError before any month file
// changes. Every file still has the bytes it was written with, which were the same in each month.
TEST(YearLedger, SaveWithUnstorableNameWritesNoFile) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  fixtures::WriteKind(dir, "kei", {{"a", "無現**", {{1, "1"}}, {}}});
  const std::string before = ReadBytes(dir + "M-0kei.DAT");
  auto l = Load(dir, "kei");
  l->year.YearRowCount = 1;
  l->table.ItemName[1] = "\xF0\x9F\x98\x80";
  EXPECT_THROW(NenSave(l->year, l->table, dir), EncodingError);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(ReadBytes(dir + MonthFileName(MonthSuffix(m), "kei")), before);
}

// A partial row record appended to April's file makes loading throw a FileError that names that
// file.
TEST(YearLedger, DamagedMonthIsReportedByName) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  fixtures::WriteKind(dir, "uri", {{"a", "無現**", {}, {}}});
  std::ofstream(dir + "M-4uri.DAT", std::ios::binary | std::ios::app) << "\"half\",\"row\"\r\n1,1\r\n";
  try {
    Load(dir, "uri");
    FAIL() << "damaged file loaded";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("M-4uri.DAT"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tarvelo
