// The opening balance: what the entry box accepts, and how it is stored in
// the previous December's file (only the item's received or paid amounts of
// that month change; every other byte of every file stays).
#include "credit/opening_balance.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

using fixtures::Row;

const Currency kFactor = Currency::fromDouble(1.05);
Currency Yen(double v) { return Currency::fromDouble(v); }

// --- what the entry box accepts -------------------------------------------------

struct EntryCase {
  const char* name;
  const char* typed;
  BalanceEntryError error;
  long long value;  // when accepted
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class ReadOpeningBalanceTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadOpeningBalanceTest, AcceptsOnlyAWholeNumber) {
  const EntryCase& c = GetParam();
  const BalanceEntry entry = ReadOpeningBalance(c.typed);
  EXPECT_EQ(entry.error, c.error);
  if (c.error == BalanceEntryError::None) {
    ASSERT_TRUE(entry.value);
    EXPECT_EQ(*entry.value, Currency::fromInt(c.value));
  } else {
    EXPECT_FALSE(entry.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOpeningBalanceTest,
    ::testing::Values(
        EntryCase{"Plain", "30000", BalanceEntryError::None, 30000},
        EntryCase{"Zero", "0", BalanceEntryError::None, 0},
        EntryCase{"Negative", "-5000", BalanceEntryError::None, -5000},
        EntryCase{"BlanksAround", "  2000\t", BalanceEntryError::None, 2000},
        EntryCase{"FullWidthDigits", "２０００", BalanceEntryError::None, 2000},
        EntryCase{"FullWidthMinusAndIdeographicBlank", "\u3000－３００", BalanceEntryError::None, -300},
        EntryCase{"MinusSign", "\u2212３００", BalanceEntryError::None, -300},
        EntryCase{"LargestAmount", "922337203685477", BalanceEntryError::None, 922337203685477},
        EntryCase{"Empty", "", BalanceEntryError::Empty, 0},
        EntryCase{"OnlyBlanks", " \u3000 ", BalanceEntryError::Empty, 0},
        EntryCase{"ThousandsSeparator", "1,000", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"FullWidthSeparator", "１，０００", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"Fraction", "1000.5", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"FullWidthFraction", "１０００．５", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"PointZero", "1000.0", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"BlankInside", "1 000", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"PlusSign", "+500", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"MinusAlone", "-", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"TrailingMinus", "500-", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"YenSign", "\\500", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"Letters", "abc", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"KanjiNumber", "五千", BalanceEntryError::NotWholeNumber, 0},
        EntryCase{"BeyondTheRange", "922337203685478", BalanceEntryError::OutOfRange, 0},
        EntryCase{"FarBeyondTheRange", "-99999999999999999999999", BalanceEntryError::OutOfRange, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- storing ---------------------------------------------------------------------------

class StoreOpeningBalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = app_.yearDir("2003");
    fixtures::WriteKind(dataDir_, "uri", {first_, item_, last_}, {{0, {first_, item_, last_}}});
    fixtures::WriteKind(dataDir_, "shi", {first_});
  }
  void TearDown() override {
    SetWriteFaultForTesting(nullptr);
    SetFolderSyncFaultForTesting(nullptr);
  }

  std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dataDir_) / name; }
  StoreResult store(const CreditItem& item, double balance, const CreditTable& shown = {}) {
    return StoreOpeningBalance(shared_, dataDir_, item, shown, Yen(balance), kFactor);
  }

  const Row first_{"店頭売上", "内現**", {{31, "700"}}, {{31, "700"}}};
  // 12,000 booked in the previous December, partly received on two days.
  const Row item_{"株式会社ｱｵﾊﾞ, 本社", "無掛20日", {{5, "8000"}, {20, "4000"}}, {{10, "300"}, {31, "50.5"}}};
  const Row last_{"①番館～カフェ", "外掛月末", {{3, "999"}}, {{3, "1"}}};

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MonthTable shared_;
};

TEST_F(StoreOpeningBalanceTest, SettlesTheRestOnDay31AndChangesNothingElse) {
  const auto before = fixtures::FolderBytes(dataDir_);

  const StoreResult result = store({"uri", 2, "株式会社ｱｵﾊﾞ, 本社"}, 2000);
  ASSERT_EQ(result.status, StoreStatus::Stored) << result.detail;
  EXPECT_EQ(result.openingAmount, Yen(12000));

  // Days 1 .. 30 settled nothing, day 31 the 10,000 settled; the amounts stay.
  Row stored = item_;
  stored.settled = {{31, "10000"}};
  EXPECT_EQ(fixtures::ReadBytes(file("M-0uri.DAT")), fixtures::MonthFileBytes({first_, stored, last_}));
  EXPECT_EQ(fixtures::DifferingFiles(before, fixtures::FolderBytes(dataDir_)),
            std::vector<std::string>{"M-0uri.DAT"});
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0, end; begin < bytes.size(); begin = end + 2) {
    end = bytes.find("\r\n", begin);
    lines.push_back(bytes.substr(begin, end - begin));
  }
  return lines;
}

TEST(StoreOpeningBalanceSampleTest, AFileWrittenByAnotherProgramChangesOnlyInTheItemsSettledAmounts) {
  fixtures::TempAppDir app;
  fixtures::CopySamples(app.path());
  for (const char* year : {"2003", "2004"}) {
    const std::string dataDir = app.appDir() + year + "/";
    MonthTable shared;
    shared.FileMonth = "-0";
    shared.FileKind = "uri";
    TukiLoad(shared, dataDir, kFactor);
    ASSERT_GE(shared.RowCount, 2) << year;
    const std::filesystem::path path = MonthFilePath(dataDir, "-0", "uri");
    const std::vector<std::string> before = Lines(fixtures::ReadBytes(path));
    const auto folderBefore = fixtures::FolderBytes(dataDir);

    ASSERT_EQ(StoreOpeningBalance(shared, dataDir, {"uri", 2, shared.ItemName[2]}, {}, Yen(1234), kFactor).status,
              StoreStatus::Stored);

    const std::vector<std::string> after = Lines(fixtures::ReadBytes(path));
    ASSERT_EQ(after.size(), before.size()) << year;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const bool settledLineOfTheItem = i > 32 && i < 64;
      if (!settledLineOfTheItem) {
        EXPECT_EQ(after[i], before[i]) << year << " line " << i + 1;
      } else {
        // The amount before the comma stays as it was written.
        EXPECT_EQ(after[i].substr(0, after[i].find(',')), before[i].substr(0, before[i].find(','))) << year << " line " << i + 1;
      }
    }
    EXPECT_EQ(fixtures::DifferingFiles(folderBefore, fixtures::FolderBytes(dataDir)),
              std::vector<std::string>{path.filename().string()});
  }
}

// A row of 32 lines in the file's own bytes: the name line, then day lines
// `amount,settled` as another program may have written them.
std::string RawRow(const std::string& nameLine, const std::string& dayLine) {
  std::string row = nameLine + "\r\n";
  for (int day = 1; day <= 31; ++day) row += dayLine + "\r\n";
  return row;
}

TEST_F(StoreOpeningBalanceTest, NumbersInAnotherFormKeepTheirBytesOutsideTheItemsSettledAmounts) {
  // Values below one without their leading zero, empty quoted texts and a
  // blank before a field: all read fine, none of them in the form this
  // program writes.
  const std::string other = RawRow("\"A\",\"\x96\xb3\x8c\xbb**\"", ".5,-.25");  // "無現**"
  const std::string before = RawRow("\"B\",\"\x96\xb3\x8a\x7c\x8c\x8e\x96\x96\"", " 100.50,\"\"");  // "無掛月末"
  const std::string empty = RawRow("\"C\",\"\x96\xb3\x8c\xbb**\"", "\"\",\"\"");
  {
    std::ofstream out(file("M-0uri.DAT"), std::ios::binary | std::ios::trunc);
    out << other << before << empty;
  }

  const StoreResult result = store({"uri", 2, "B"}, 100);
  ASSERT_EQ(result.status, StoreStatus::Stored) << result.detail;

  std::string stored = "\"B\",\"\x96\xb3\x8a\x7c\x8c\x8e\x96\x96\"\r\n";
  for (int day = 1; day <= 30; ++day) stored += " 100.50,0\r\n";
  stored += " 100.50,3015.5\r\n";  // 31 x 100.5 booked, 100 left open
  EXPECT_EQ(fixtures::ReadBytes(file("M-0uri.DAT")), other + stored + empty);
}

// --- files laid out on other lines ---------------------------------------------------
//
// The reader takes a row's 64 fields on any lines; these files put them on
// other lines than one row to 32 lines, and some of them still have 32 lines
// to a row on average.

// The row's fields (name, attribute, then amount and settled amount of days
// 1 .. 31) on lines of `fieldsPerLine` fields each; the fields left after
// them go two to a line.
std::string RowOnLines(const Row& row, std::vector<int> fieldsPerLine) {
  std::vector<std::string> fields = {"\"" + fixtures::Sjis(row.name) + "\"", "\"" + fixtures::Sjis(row.attr) + "\""};
  for (int day = 1; day <= 31; ++day) {
    fields.push_back(row.amount.contains(day) ? row.amount.at(day) : "0");
    fields.push_back(row.settled.contains(day) ? row.settled.at(day) : "0");
  }
  std::string out;
  std::size_t next = 0;
  for (std::size_t line = 0; next < fields.size(); ++line) {
    const std::size_t count = line < fieldsPerLine.size() ? static_cast<std::size_t>(fieldsPerLine[line]) : 2;
    for (std::size_t i = 0; i < count; ++i) out += (i ? "," : "") + fields[next++];
    out += "\r\n";
  }
  return out;
}

struct LayoutCase {
  const char* name;
  std::vector<int> lines[3];  // fields per line of the three rows, standard lines after them
  int row;                    // the row whose balance is stored
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class StoreInOtherLayoutTest : public StoreOpeningBalanceTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  const std::vector<Row> rows_ = {
      {"A", "内現**", {{1, "1000"}, {2, "2000"}}, {{1, "1000"}, {2, "2000"}}},
      {"B", "無掛月末", {{1, "2000"}, {2, "5"}}, {{1, "300"}, {31, "7"}}},
      {"C", "外掛20日", {{31, "7"}}, {{30, "3"}}},
  };
};

TEST_P(StoreInOtherLayoutTest, KeepsEveryAmountAndTheFileReads) {
  const LayoutCase& c = GetParam();
  std::string bytes;
  for (int r = 0; r < 3; ++r) bytes += RowOnLines(rows_[r], c.lines[r]);
  {
    std::ofstream out(file("M-0uri.DAT"), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  const auto before = fixtures::FolderBytes(dataDir_);

  const Row& item = rows_[c.row - 1];
  const StoreResult result = store({"uri", c.row, item.name}, 100);
  ASSERT_EQ(result.status, StoreStatus::Stored) << result.detail;

  std::vector<Row> stored = rows_;
  stored[c.row - 1].settled = {{31, EncodeNumber(result.openingAmount - Yen(100))}};
  std::vector<MonthRow> read;
  ASSERT_NO_THROW(read = ParseMonthFile(fixtures::ReadBytes(file("M-0uri.DAT")), "M-0uri.DAT"));
  EXPECT_EQ(EncodeMonthFile(read), fixtures::MonthFileBytes(stored));
  EXPECT_EQ(fixtures::DifferingFiles(before, fixtures::FolderBytes(dataDir_)),
            std::vector<std::string>{"M-0uri.DAT"});
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, StoreInOtherLayoutTest,
    ::testing::Values(
        // 33 lines and 31 lines: the item's lines start one line early.
        LayoutCase{"NameAndAttributeOnTwoLinesBeforeTwoDaysOnOneLine", {{1, 1}, {2, 4}, {}}, 2},
        // 32 lines, but the first day stands beside the attribute.
        LayoutCase{"FirstDayBesideTheAttribute", {{}, {1, 3}, {}}, 2},
        // 31 lines and 33 lines: the next row's first line follows the item's days.
        LayoutCase{"TwoDaysOnOneLineBeforeADayOnTwoLines", {{2, 4}, {2, 1, 1}, {}}, 1},
        // The item's own lines are where they are expected, the others not.
        LayoutCase{"OtherRowsOnOtherLines", {{1, 1}, {2, 4}, {}}, 3},
        LayoutCase{"EveryRowOnOneLine", {{64}, {64}, {64}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreOpeningBalanceTest, TaxExclusiveAmountAndABalanceAboveItGiveANegativeSettlement) {
  // 999 at 5 % is 1,048 booked; a balance of 2,000 means -952 settled.
  ASSERT_EQ(store({"uri", 3, "①番館～カフェ"}, 2000).status, StoreStatus::Stored);
  Row stored = last_;
  stored.settled = {{31, "-952"}};
  EXPECT_EQ(fixtures::ReadBytes(file("M-0uri.DAT")), fixtures::MonthFileBytes({first_, item_, stored}));
  EXPECT_EQ(shared_.FileMonth, "-0");
  EXPECT_EQ(shared_.DaySettled[3][31], Yen(-952));
}

TEST_F(StoreOpeningBalanceTest, AFileOfTheOtherLetterCaseIsRewrittenInPlace) {
  std::filesystem::rename(file("M-0uri.DAT"), file("M-0URI.DAT"));
  ASSERT_EQ(store({"uri", 1, "店頭売上"}, 0).status, StoreStatus::Stored);
  Row stored = first_;
  stored.settled = {{31, "700"}};
  EXPECT_EQ(fixtures::ReadBytes(file("M-0URI.DAT")), fixtures::MonthFileBytes({stored, item_, last_}));
  EXPECT_FALSE(std::filesystem::exists(file("M-0uri.DAT")));
}

struct RefusalCase {
  const char* name;
  CreditItem item;
  double balance;
  StoreStatus status;
  long long januaryAmount = 0;  // booked in January in the table shown for the item
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class StoreRefusalTest : public StoreOpeningBalanceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StoreRefusalTest, WritesNothing) {
  const RefusalCase& c = GetParam();
  const auto before = fixtures::FolderBytes(dataDir_);
  std::array<ItemMonthSums, kMonths> sums{};
  sums[1].amount = Currency::fromInt(c.januaryAmount);
  EXPECT_EQ(store(c.item, c.balance, MakeCreditTable(sums)).status, c.status);
  EXPECT_EQ(fixtures::DifferingFiles(before, fixtures::FolderBytes(dataDir_)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRefusalTest,
    ::testing::Values(
        // The row was registered anew or renamed since the table was shown.
        RefusalCase{"AnotherItemInTheRow", {"uri", 2, "青葉商事"}, 100, StoreStatus::ItemMissing},
        RefusalCase{"RowBeyondTheFile", {"uri", 4, "新しい客"}, 100, StoreStatus::ItemMissing},
        RefusalCase{"NoItemChosen", {"uri", 0, ""}, 100, StoreStatus::ItemMissing},
        RefusalCase{"KindWithoutFiles", {"kei", 1, "店頭売上"}, 100, StoreStatus::FileMissing},
        RefusalCase{"SettlementBeyondTheRange", {"uri", 2, "株式会社ｱｵﾊﾞ, 本社"}, -922337203685477, StoreStatus::OutOfRange},
        // The running balance from January on would be 922,337,203,686,477.
        RefusalCase{"RunningBalanceBeyondTheRange", {"uri", 2, "株式会社ｱｵﾊﾞ, 本社"}, 922337203685477,
                    StoreStatus::RunningOutOfRange, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreOpeningBalanceTest, ADamagedFileIsNamedAndNotWritten) {
  {
    std::ofstream cut(file("M-0uri.DAT"), std::ios::binary | std::ios::app);
    cut << "\"half\",\"row\"\r\n1,1\r\n";
  }
  const auto before = fixtures::FolderBytes(dataDir_);
  const StoreResult result = store({"uri", 2, "株式会社ｱｵﾊﾞ, 本社"}, 2000);
  EXPECT_EQ(result.status, StoreStatus::LoadFailed);
  EXPECT_NE(result.detail.find("M-0uri.DAT"), std::string::npos) << result.detail;
  EXPECT_EQ(fixtures::DifferingFiles(before, fixtures::FolderBytes(dataDir_)), std::vector<std::string>{});
}

TEST_F(StoreOpeningBalanceTest, AFailedWriteLeavesFileAndTableAsTheFileHasThem) {
  const std::string before = fixtures::ReadBytes(file("M-0uri.DAT"));
  SetWriteFaultForTesting([](const std::filesystem::path&) { throw FileError("M-0uri.DAT: ディスクがいっぱいです"); });

  const StoreResult result = store({"uri", 2, "株式会社ｱｵﾊﾞ, 本社"}, 2000);
  EXPECT_EQ(result.status, StoreStatus::SaveFailed);
  EXPECT_NE(result.detail.find("M-0uri.DAT"), std::string::npos) << result.detail;
  EXPECT_EQ(fixtures::ReadBytes(file("M-0uri.DAT")), before);
  EXPECT_EQ(shared_.DaySettled[2][10], Yen(300));
  EXPECT_EQ(shared_.DaySettled[2][31], Yen(50.5));
}

TEST_F(StoreOpeningBalanceTest, AWriteTheDiskDidNotConfirmIsStored) {
  SetFolderSyncFaultForTesting([](const std::filesystem::path&) { return EIO; });

  const StoreResult result = store({"uri", 2, "株式会社ｱｵﾊﾞ, 本社"}, 2000);
  EXPECT_EQ(result.status, StoreStatus::SavedUnconfirmed);
  EXPECT_EQ(result.detail, FileMessage(file("M-0uri.DAT"), Situation::SavedUnconfirmed, EIO));
  Row stored = item_;
  stored.settled = {{31, "10000"}};
  EXPECT_EQ(fixtures::ReadBytes(file("M-0uri.DAT")), fixtures::MonthFileBytes({first_, stored, last_}));
  EXPECT_EQ(shared_.DaySettled[2][31], Yen(10000));
  EXPECT_EQ(result.table.month[0].balance, Yen(2000));
}

}  // namespace
}  // namespace tarvelo
