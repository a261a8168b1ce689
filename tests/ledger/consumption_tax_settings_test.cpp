// "shohizei.dat": the return's settings written, read back and found damaged,
// and kept in step with the items when one is renamed or the year rolls over.
#include "ledger/consumption_tax_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tax_messages.h"
#include "fixtures/year_folder.h"
#include "ledger/item_settings.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::Sjis;
using fixtures::TempAppDir;

// A business class plus two records of each other kind. SampleBytes() is its written form, so any
// change here must be made there too.
ConsumptionTaxSettings Sample() {
  ConsumptionTaxSettings s;
  s.businessClass = 2;
  s.salesClass = {{"やまびこ酒販", 1}, {"修理", 5}};
  s.unregistered = {{"SHI", "みどり農園"}, {"KEI", "清掃"}};
  return s;
}

// The records of Sample(), as the file holds them.
std::string SampleBytes() {
  // The unregistered records come out KEI before SHI although Sample() lists SHI first, so the
  // comparison fixes the writer's order, not the order of insertion.
  return Sjis("\"事業区分\",\"2\"\r\n"
              "\"区分\",\"URI\",\"やまびこ酒販\",\"1\"\r\n"
              "\"区分\",\"URI\",\"修理\",\"5\"\r\n"
              "\"適格外\",\"KEI\",\"清掃\"\r\n"
              "\"適格外\",\"SHI\",\"みどり農園\"\r\n");
}

// The name is joined to dir by plain concatenation, so this relies on yearDir() returning a path
// that ends in a separator.
void WriteRaw(const std::string& dir, const std::string& bytes) {
  std::ofstream(dir + "shohizei.dat", std::ios::binary) << bytes;
}

// Checked twice: the bytes must match exactly, and reading them back must give settings equal to
// those written, with no problem reported.
TEST(ConsumptionTaxSettingsFile, WrittenAsRecordsAndReadBack) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteConsumptionTaxSettings(dir, Sample());
  EXPECT_EQ(ReadBytes(fs::path(dir) / "shohizei.dat"), SampleBytes());
  const ConsumptionTaxSettings read = ReadConsumptionTaxSettings(dir);
  EXPECT_TRUE(read.sameAs(Sample()));
  EXPECT_EQ(read.problem, "");
}

// A missing file is not a problem: nothing is chosen and no seller counts as unregistered.
TEST(ConsumptionTaxSettingsFile, MissingFileChoosesNothingAndEverySellerIsRegistered) {
  TempAppDir app;
  const ConsumptionTaxSettings read = ReadConsumptionTaxSettings(app.yearDir("2026"));
  EXPECT_FALSE(read.businessClass);
  EXPECT_FALSE(read.classOfSales("どれでも"));
  EXPECT_FALSE(read.isUnregistered({"SHI", "どれでも"}));
  EXPECT_EQ(read.problem, "");
}

// A name with no sales-class record takes the business class, here 3, as 店頭 shows. The lower-case
// kinds are matched as URI and KEI.
TEST(ConsumptionTaxSettingsFile, ReadsNumbersWithOrWithoutQuotesAndKindsInEitherCase) {
  const ConsumptionTaxSettings read = ConsumptionTaxSettingsFromBytes(
      Sjis("\"事業区分\",3\r\n\"区分\",\"uri\",\"卸先\",1\r\n\"適格外\",\"kei\",\"清掃\"\r\n"));
  EXPECT_EQ(read.businessClass, 3);
  EXPECT_EQ(read.classOfSales("卸先"), 1);
  EXPECT_EQ(read.classOfSales("店頭"), 3);
  EXPECT_TRUE(read.isUnregistered({"KEI", "清掃"}));
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};

class DamagedConsumptionTaxSettingsTest : public ::testing::TestWithParam<DamagedCase> {};

// Whatever the damage, the reader returns empty settings with the damaged-file message, which
// names shohizei.dat, and leaves the bytes on disk untouched.
TEST_P(DamagedConsumptionTaxSettingsTest, IsToldByNameAndLeftAsItIs) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteRaw(dir, GetParam().bytes);
  const ConsumptionTaxSettings read = ReadConsumptionTaxSettings(dir);
  EXPECT_TRUE(read.sameAs(ConsumptionTaxSettings{}));
  EXPECT_EQ(read.problem, YearSettingsDamaged(YearSettingsFile::ConsumptionTax));
  EXPECT_NE(read.problem.find("shohizei.dat"), std::string::npos);
  EXPECT_EQ(ReadBytes(fs::path(dir) / "shohizei.dat"), GetParam().bytes);
}

// A business class of 7 or 0 is refused, and so is one with decimals, one given as a word or one
// past the int range, while 2 and 3 are read above. A sales-class record on a SHI item is refused,
// as is one with no name or no class. An unregistered record on a URI item, or one with a fourth
// field, is refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedConsumptionTaxSettingsTest,
    ::testing::Values(DamagedCase{"NotCp932", "\"\xE4\xBA\x8B\",\"2\"\r\n"},
                      DamagedCase{"UnclosedQuote", Sjis("\"事業区分\",\"2\r\n")},
                      DamagedCase{"UnknownRecord", Sjis("\"税率\",\"2\"\r\n")},
                      DamagedCase{"ClassMissing", Sjis("\"事業区分\"\r\n")},
                      DamagedCase{"ClassSeven", Sjis("\"事業区分\",\"7\"\r\n")},
                      DamagedCase{"ClassZero", Sjis("\"事業区分\",\"0\"\r\n")},
                      DamagedCase{"ClassWithDecimals", Sjis("\"事業区分\",\"2.5\"\r\n")},
                      DamagedCase{"ClassAsWord", Sjis("\"事業区分\",\"小売業\"\r\n")},
                      DamagedCase{"ClassBeyondInt", Sjis("\"事業区分\",\"4294967298\"\r\n")},
                      DamagedCase{"SalesClassOfAPurchase", Sjis("\"区分\",\"SHI\",\"問屋\",\"1\"\r\n")},
                      DamagedCase{"SalesClassWithoutName", Sjis("\"区分\",\"URI\",\"\",\"1\"\r\n")},
                      DamagedCase{"SalesClassWithoutClass", Sjis("\"区分\",\"URI\",\"卸先\"\r\n")},
                      DamagedCase{"UnregisteredSale", Sjis("\"適格外\",\"URI\",\"店頭\"\r\n")},
                      DamagedCase{"UnregisteredWithClass", Sjis("\"適格外\",\"SHI\",\"農園\",\"1\"\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsumptionTaxSettingsFile, AFolderInItsPlaceIsToldAsUnreadable) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  fs::create_directory(dir + "shohizei.dat");
  const ConsumptionTaxSettings read = ReadConsumptionTaxSettings(dir);
  EXPECT_FALSE(read.businessClass);
  EXPECT_NE(read.problem.find("shohizei.dat"), std::string::npos) << read.problem;
  EXPECT_NE(read.problem, YearSettingsDamaged(YearSettingsFile::ConsumptionTax));
}

// A renamed item keeps its records; the file is left alone when it does not
// name the item, and when it is damaged.
struct RenameCase {
  const char* name;
  ItemKey from;
  const char* to;
  std::string before;
  std::string after;  // empty: the file is not among those to write
};

class RenamedItemTest : public ::testing::TestWithParam<RenameCase> {};

// SettingsOfRenamedItem hands back the files to replace, with their new bytes; an empty list means
// shohizei.dat is not among them.
TEST_P(RenamedItemTest, KeepsItsRecords) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteRaw(dir, GetParam().before);
  const std::vector<FileReplacement> files = SettingsOfRenamedItem(dir, GetParam().from, GetParam().to);
  if (GetParam().after.empty()) {
    EXPECT_TRUE(files.empty());
    return;
  }
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "shohizei.dat");
  EXPECT_EQ(files[0].bytes, GetParam().after);
}

// The record keeps its place and its class under the new name. A key matches only by kind and name
// together, so KEI みどり農園 leaves the SHI record alone. A file refused as damaged, here with class
// 9, is not rewritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenamedItemTest,
    ::testing::Values(
        RenameCase{"SalesItem", {"URI", "修理"}, "修理・点検", SampleBytes(),
                   Sjis("\"事業区分\",\"2\"\r\n"
                        "\"区分\",\"URI\",\"やまびこ酒販\",\"1\"\r\n"
                        "\"区分\",\"URI\",\"修理・点検\",\"5\"\r\n"
                        "\"適格外\",\"KEI\",\"清掃\"\r\n"
                        "\"適格外\",\"SHI\",\"みどり農園\"\r\n")},
        RenameCase{"PurchasesItem", {"SHI", "みどり農園"}, "あおば農園", SampleBytes(),
                   Sjis("\"事業区分\",\"2\"\r\n"
                        "\"区分\",\"URI\",\"やまびこ酒販\",\"1\"\r\n"
                        "\"区分\",\"URI\",\"修理\",\"5\"\r\n"
                        "\"適格外\",\"KEI\",\"清掃\"\r\n"
                        "\"適格外\",\"SHI\",\"あおば農園\"\r\n")},
        RenameCase{"SameNameOfAnotherKind", {"KEI", "みどり農園"}, "あおば農園", SampleBytes(), ""},
        RenameCase{"NotNamed", {"URI", "店頭"}, "店頭販売", SampleBytes(), ""},
        RenameCase{"Damaged", {"URI", "修理"}, "修理・点検", Sjis("\"区分\",\"URI\",\"修理\",\"9\"\r\n"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the records of carried items survive: 修理 and SHI みどり農園 stay, while やまびこ酒販 and KEI 清掃 are
// dropped. KEI 家賃 had no record, so none is made, and the business class is kept.
TEST(ConsumptionTaxSettingsNextYear, KeepsTheClassAndTheRecordsOfCarriedItems) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteRaw(dir, SampleBytes());
  const std::vector<FileReplacement> files =
      SettingsForNextYear(dir, {{"URI", "修理"}, {"SHI", "みどり農園"}, {"KEI", "家賃"}});
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "shohizei.dat");
  EXPECT_EQ(files[0].bytes, Sjis("\"事業区分\",\"2\"\r\n"
                                 "\"区分\",\"URI\",\"修理\",\"5\"\r\n"
                                 "\"適格外\",\"SHI\",\"みどり農園\"\r\n"));
}

// A damaged file is neither rewritten nor dropped: its bytes go to the next year unchanged, even
// when no items are carried.
TEST(ConsumptionTaxSettingsNextYear, ADamagedFileGoesOnAsItIs) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  const std::string damaged = Sjis("\"事業区分\",\"9\"\r\n");
  WriteRaw(dir, damaged);
  const std::vector<FileReplacement> files = SettingsForNextYear(dir, {});
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].bytes, damaged);
}

}  // namespace
}  // namespace tarvelo
