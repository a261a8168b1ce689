// The reduced rate: "zeiritsu.dat" written, read back and refused when
// damaged, typed rates, the line of rates by month, the next year's start,
// and the factor each item gets in each month, with the month and year
// totals that follow from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tax_messages.h"
#include "fixtures/year_folder.h"
#include "ledger/month_table.h"
#include "ledger/settings.h"
#include "ledger/tax_rates.h"
#include "ledger/year_ledger.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::Row;
using fixtures::TempAppDir;

// Short form for Currency from a double, so rates like 6.5 and factors like 1.08 read as written.
Currency C(double value) { return Currency::fromDouble(value); }

// Reduced rate 8 until March, 1 from April.
ReducedRateSettings CutFromApril() {
  // A default ReducedRateSettings holds 8 in every slot. SetReducedRateFrom sets the given month
  // and every later month to the new rate.
  ReducedRateSettings s;
  SetReducedRateFrom(s, 4, C(1));
  return s;
}

// The rates start at 8 up to March, change to 1 from April, and change to 6.5 from October.
TEST(ReducedRatesFile, WrittenAsRecordsAndReadBack) {
  TempAppDir app;
  const std::string dir = app.yearDir("2027");
  ReducedRateSettings s = CutFromApril();
  SetReducedRateFrom(s, 10, C(6.5));
  s.items = {{"URI", "持ち帰り"}, {"KEI", "会議用弁当"}};
  WriteReducedRates(dir, s);
  // The file is CP932. The first record is the reduced label with thirteen rates: a leading slot
  // and then January to December, so four 8s, six 1s and three 6.5s. One record per item follows,
  // KEI before URI in the set's order despite the order they were assigned in, each record ending
  // in CRLF.
  EXPECT_EQ(ReadBytes(fs::path(dir) / "zeiritsu.dat"),
            fixtures::Sjis("\"軽減\",8,8,8,8,1,1,1,1,1,1,6.5,6.5,6.5\r\n\"KEI\",\"会議用弁当\"\r\n"
                           "\"URI\",\"持ち帰り\"\r\n"));
  const ReducedRateSettings read = ReadReducedRates(dir);
  // The settings read back match those written, and an accepted file leaves problem empty.
  EXPECT_TRUE(read.sameAs(s));
  EXPECT_EQ(read.problem, "");
}

// A missing file is not a problem: there are no reduced items and every slot holds 8.
TEST(ReducedRatesFile, MissingFileMeansNoReducedItemAtEightPercent) {
  TempAppDir app;
  const ReducedRateSettings read = ReadReducedRates(app.yearDir("2026"));
  EXPECT_TRUE(read.items.empty());
  for (const Currency rate : read.rate) EXPECT_EQ(rate, Currency::fromInt(8));
  EXPECT_EQ(read.problem, "");
}

// The name only labels the case in test output, through PrintTo and the name generator.
struct DamagedCase {
  const char* name;
  std::string bytes;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedReducedRatesTest : public ::testing::TestWithParam<DamagedCase> {};

// A damaged file gives the same settings as an absent one, but problem carries the damaged-file
// message for the reduced-rate file.
TEST_P(DamagedReducedRatesTest, IsToldAndCountsAsAbsent) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  std::ofstream(dir + "zeiritsu.dat", std::ios::binary) << GetParam().bytes;
  const ReducedRateSettings read = ReadReducedRates(dir);
  EXPECT_TRUE(read.sameAs(ReducedRateSettings()));
  EXPECT_EQ(read.problem, YearSettingsDamaged(YearSettingsFile::ReducedRates));
}

// A valid first record with thirteen 8s. It is put in front of the cases whose damage lies in an
// item record.
const std::string kRates = fixtures::Sjis("\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8,8\r\n");

// Refused: an empty file, twelve rates instead of thirteen, another first label, a rate above 100,
// three decimals, a non-number, an unknown item kind, an empty item name, a third item field,
// bytes that are not CP932, and an unclosed quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedReducedRatesTest,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"TwelveRates", fixtures::Sjis("\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8\r\n")},
                      DamagedCase{"OtherFirstRecord", fixtures::Sjis("\"標準\",8,8,8,8,8,8,8,8,8,8,8,8,8\r\n")},
                      DamagedCase{"RateAboveHundred", fixtures::Sjis("\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8,101\r\n")},
                      DamagedCase{"ThreeDecimals", fixtures::Sjis("\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8,6.125\r\n")},
                      DamagedCase{"RateNotANumber", fixtures::Sjis("\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8,x\r\n")},
                      DamagedCase{"UnknownKind", kRates + "\"ABC\",\"x\"\r\n"},
                      DamagedCase{"ItemWithoutName", kRates + "\"URI\",\"\"\r\n"},
                      DamagedCase{"ItemWithThreeFields", kRates + "\"URI\",\"a\",\"b\"\r\n"},
                      DamagedCase{"NotCp932", kRates + "\"URI\",\"\x82\"\r\n"},
                      DamagedCase{"UnclosedQuote", kRates + "\"URI\",\"a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder at the file's name gets the unreadable message, not the damaged one. Only the start of
// the message is checked.
TEST(ReducedRatesFile, AFolderInItsPlaceIsToldAsUnreadable) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  fs::create_directory(dir + "zeiritsu.dat");
  const ReducedRateSettings read = ReadReducedRates(dir);
  EXPECT_TRUE(read.problem.starts_with("軽減税率の設定ファイル「zeiritsu.dat」を読み込めません")) << read.problem;
}

// The reduced rates come in through LoadSettings and RatesOf. The item kind is lowercase in the
// file, yet queries match it in either case. An item not in the list takes the standard rate 10
// from adl.dat.
TEST(ReducedRatesFile, LoadedWithTheSettingsAndGivingTheRates) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2027");
  const std::string dir = app.yearDir("2027");
  fixtures::WriteUserInfoFile(dir, {"", "", "", "", "", "", ""}, "10");
  std::ofstream(dir + "zeiritsu.dat", std::ios::binary)
      << fixtures::Sjis("\"軽減\",8,8,8,8,1,1,1,1,1,1,1,1,1\r\n\"uri\",\"持ち帰り\"\r\n");
  const TaxRates rates = RatesOf(LoadSettings(app.appDir()));
  EXPECT_EQ(rates.itemRate("URI", "持ち帰り", 3), C(8));
  EXPECT_EQ(rates.itemRate("uri", "持ち帰り", 4), C(1));
  EXPECT_EQ(rates.itemRate("URI", "店内飲食", 4), C(10));
}

// typed is the text the user entered. rate is the value expected, or nullopt when the text must be
// refused.
struct TypedRateCase {
  const char* name;
  const char* typed;
  std::optional<double> rate;
};
void PrintTo(const TypedRateCase& c, std::ostream* os) { *os << c.name; }

class TypedReducedRateTest : public ::testing::TestWithParam<TypedRateCase> {};

// An accepted text is a number from 0 to 100 with at most two decimals. Full-width digits, a
// percent sign and surrounding blanks are allowed.
TEST_P(TypedReducedRateTest, IsANumberFromZeroToHundredWithTwoDecimals) {
  const std::optional<Currency> read = ReadTypedReducedRate(GetParam().typed);
  ASSERT_EQ(read.has_value(), GetParam().rate.has_value());
  if (read) {
    EXPECT_EQ(*read, C(*GetParam().rate));
  }
}

// Refused: three decimals, above 100, negative, empty, trailing letters, and a comma inside the
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedReducedRateTest,
    ::testing::Values(TypedRateCase{"Whole", "8", 8}, TypedRateCase{"FullWidth", "１", 1},
                      TypedRateCase{"TwoDecimals", "6.25", 6.25}, TypedRateCase{"Zero", "0", 0},
                      TypedRateCase{"Hundred", "100", 100}, TypedRateCase{"PercentSignAndBlanks", " 8% ", 8},
                      TypedRateCase{"ThreeDecimals", "6.125", std::nullopt},
                      TypedRateCase{"AboveHundred", "100.01", std::nullopt},
                      TypedRateCase{"Negative", "-1", std::nullopt}, TypedRateCase{"Empty", "", std::nullopt},
                      TypedRateCase{"Letters", "8a", std::nullopt},
                      TypedRateCase{"Separator", "1,5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The summary joins runs of consecutive months with the same rate, writes each run as first～last
// (or a single month), and separates runs with "・".
TEST(ReducedRateSummaryTest, GroupsTheMonthsOfOneRate) {
  ReducedRateSettings s;
  EXPECT_EQ(ReducedRateSummary(s), "軽減税率 1～12月 8%");
  SetReducedRateFrom(s, 4, C(1));
  EXPECT_EQ(ReducedRateSummary(s), "軽減税率 1～3月 8%・4～12月 1%");
  // Setting from month 12 changes only December, so the 1% run shrinks to 4～11.
  SetReducedRateFrom(s, 12, C(6.5));
  EXPECT_EQ(ReducedRateSummary(s), "軽減税率 1～3月 8%・4～11月 1%・12月 6.5%");
  // Setting 8 from January makes the whole year 8. Setting 1 from February then leaves only
  // January at 8.
  SetReducedRateFrom(s, 1, C(8));
  SetReducedRateFrom(s, 2, C(1));
  EXPECT_EQ(ReducedRateSummary(s), "軽減税率 1月 8%・2～12月 1%");
}

// The next year takes December's rate (1) in every slot. It keeps only reduced items that appear
// in the given item list, so SHI 青果 drops out and URI 店内飲食 is not added.
TEST(ReducedRatesNextYear, StartFromDecembersRateWithTheCarriedItems) {
  ReducedRateSettings s = CutFromApril();
  s.items = {{"URI", "持ち帰り"}, {"SHI", "青果"}};
  const ReducedRateSettings next = ReducedRatesForNextYear(s, {{"URI", "持ち帰り"}, {"URI", "店内飲食"}});
  for (const Currency rate : next.rate) EXPECT_EQ(rate, C(1));
  EXPECT_EQ(next.items, (std::set<ItemKey>{{"URI", "持ち帰り"}}));
}

// The factor of an item: a reduced item's month rate, the standard factor
// otherwise; with no reduced item every factor is the standard one.
TEST(ItemTaxFactorTest, ReducedItemsTakeTheirMonthsRate) {
  ReducedRateSettings reduced = CutFromApril();
  reduced.items = {{"URI", "持ち帰り"}};
  // The arguments are the standard rate 10, the standard factor 1.1 and the reduced settings.
  const TaxRates rates(C(10), C(1.1), reduced);
  // March's rate 8 gives 1.08 and April's rate 1 gives 1.01. A lowercase kind still matches, while
  // the same name under another kind gets the standard 1.1.
  EXPECT_EQ(ItemTaxFactor(rates, "URI", "持ち帰り", 3), C(1.08));
  EXPECT_EQ(ItemTaxFactor(rates, "uri", "持ち帰り", 4), C(1.01));
  EXPECT_EQ(ItemTaxFactor(rates, "URI", "店内飲食", 4), C(1.1));
  EXPECT_EQ(ItemTaxFactor(rates, "SHI", "持ち帰り", 4), C(1.1));  // the same name of another kind
  // Built from a factor alone there are no reduced items, so every item gets 1.05.
  const TaxRates one(C(1.05));
  EXPECT_EQ(ItemTaxFactor(one, "URI", "持ち帰り", 4), C(1.05));
  EXPECT_FALSE(one.anyReduced());
}

// The month totals of the four sorts of item in March (8 %) and April (1 %):
// a reduced tax-exclusive item of 1,000 counts 1,080 and 1,010; standard ones
// 1,100 in both; tax-inclusive items count as recorded.
struct MonthFigureCase {
  // A single uri row with the given attribute and amount on day 5, with the expected March and
  // April month totals.
  const char* name;
  const char* item;
  const char* attr;
  const char* amount;
  int march;
  int april;
};
void PrintTo(const MonthFigureCase& c, std::ostream* os) { *os << c.name; }

class ReducedMonthTotalTest : public ::testing::TestWithParam<MonthFigureCase> {};

TEST_P(ReducedMonthTotalTest, EachMonthAtItsRate) {
  const MonthFigureCase& c = GetParam();
  TempAppDir app;
  const std::string dir = app.yearDir("2027");
  const Row row{c.item, c.attr, {{5, c.amount}}};
  // Every month file gets this row, so each of the twelve months counts it.
  fixtures::WriteKind(dir, "uri", {row});
  ReducedRateSettings reduced = CutFromApril();
  reduced.items = {{"URI", "持ち帰り"}};
  const TaxRates rates(C(10), C(1.1), reduced);

  // TukiLoad loads one month of the kind at the rate for that month; FileMonth "-3" selects March.
  MonthTable t;
  t.FileKind = "URI";
  for (const auto& [month, expected] : {std::pair{"-3", c.march}, std::pair{"-4", c.april}}) {
    t.FileMonth = month;
    TukiLoad(t, dir, rates);
    EXPECT_EQ(t.MonthTotal, Currency::fromInt(expected)) << month;
  }

  YearLedger y;
  std::int16_t missing = 0;
  // The lowercase kind still meets the uppercase reduced item, so NenLoad applies each month's
  // reduced rate.
  t.FileKind = "uri";
  NenLoad(y, t, dir, rates, missing);
  // Twelve months, each at its own rate: three at 8 % and nine at 1 %.
  EXPECT_EQ(y.YearItemTotal[1], Currency::fromInt(3 * c.march + 9 * c.april));
}

// Reduced exclusive: 1000 × 1.08 = 1080 in March and 1000 × 1.01 = 1010 in April, so the year
// total is 3 × 1080 + 9 × 1010 = 12330. Standard exclusive is 1000 × 1.1 = 1100. Inclusive and
// tax-free amounts count as recorded.
INSTANTIATE_TEST_SUITE_P(
    Items, ReducedMonthTotalTest,
    ::testing::Values(MonthFigureCase{"ReducedExclusive", "持ち帰り", "外現**", "1000", 1080, 1010},
                      MonthFigureCase{"ReducedInclusive", "持ち帰り", "内現**", "1080", 1080, 1080},
                      MonthFigureCase{"StandardExclusive", "店内飲食", "外現**", "1000", 1100, 1100},
                      MonthFigureCase{"ReducedTaxFree", "持ち帰り", "無現**", "1000", 1000, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Tax-inclusive amounts of 1,080 in March and 1,010 in April are both 1,000
// without tax at the reduced rates of their months.
TEST(ReducedWithoutTaxTest, InclusiveAmountsShowTheSameNetAmount) {
  // 1080 / 1.08 and 1010 / 1.01 both give 1000, because each month's own factor removes the tax.
  ReducedRateSettings reduced = CutFromApril();
  reduced.items = {{"URI", "持ち帰り"}};
  const TaxRates rates(C(10), C(1.1), reduced);
  EXPECT_EQ(TotalByTaxMode(C(1080), "内現**", ItemTaxFactor(rates, "URI", "持ち帰り", 3), Total::WithoutTax), C(1000));
  EXPECT_EQ(TotalByTaxMode(C(1010), "内現**", ItemTaxFactor(rates, "URI", "持ち帰り", 4), Total::WithoutTax), C(1000));
}

}  // namespace
}  // namespace tarvelo
