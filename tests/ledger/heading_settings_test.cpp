// The heading of each item on the income statement form ("kamoku.dat"):
// written and read back, damaged files told and left alone, a renamed item
// keeping its heading, the next year keeping the headings of the items it
// carries, and the headings and figures the user types.
#include "ledger/heading_settings.h"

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

// Whole yen as Currency, for the figures the file stores without fractions.
Currency Yen(std::int64_t units) { return Currency::fromInt(units); }

// Joins the name to dir by plain concatenation, relying on yearDir() ending in a separator. It
// writes the bytes as given, damaged or not.
void WriteRaw(const std::string& dir, const std::string& bytes) {
  std::ofstream(dir + "kamoku.dat", std::ios::binary) << bytes;
}

// The item name ｱｵﾊﾞ, 本社 holds a comma, so the round trip also checks that a quoted field keeps
// it. Both figures are set, so both figure records are written.
FormHeadingSettings Sample() {
  FormHeadingSettings s;
  s.headings[{"KEI", "電気代"}] = "水道光熱費";
  s.headings[{"KEI", "組合費"}] = "諸会費";
  s.headings[{"URI", "ｱｵﾊﾞ, 本社"}] = "その他の収入";
  s.householdUse = Yen(123000);
  s.familyEmployeeDeduction = Yen(860000);
  return s;
}

TEST(FormHeadingsFile, WrittenSalesFirstWithTheFiguresLastAndReadBack) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteFormHeadings(dir, Sample());
  // Sales records come first, then the expense records, with 組合費 ahead of 電気代 although Sample()
  // inserts 電気代 first, then the two figures in a fixed order. The comma item stays one quoted
  // field.
  EXPECT_EQ(ReadBytes(fs::path(dir) / "kamoku.dat"),
            Sjis("\"URI\",\"ｱｵﾊﾞ, 本社\",\"その他の収入\"\r\n"
                 "\"KEI\",\"組合費\",\"諸会費\"\r\n"
                 "\"KEI\",\"電気代\",\"水道光熱費\"\r\n"
                 "\"家事消費\",\"123000\"\r\n"
                 "\"専従者控除\",\"860000\"\r\n"));
  const FormHeadingSettings read = ReadFormHeadings(dir);
  EXPECT_TRUE(read.sameAs(Sample()));
  EXPECT_EQ(read.problem, "");
}

// Without the file, each kind falls back to its form default, both figures are zero, and no
// problem is reported.
TEST(FormHeadingsFile, WithoutTheFileEveryItemHasItsKindsDefault) {
  TempAppDir app;
  const FormHeadingSettings read = ReadFormHeadings(app.yearDir("2026"));
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(HeadingOf(read, {"URI", "青葉商事"}), "売上（収入）金額");
  EXPECT_EQ(HeadingOf(read, {"SHI", "青葉商事"}), "仕入金額");
  EXPECT_EQ(HeadingOf(read, {"KEI", "電気代"}), "雑費");
  EXPECT_EQ(read.householdUse, Currency());
  EXPECT_EQ(read.familyEmployeeDeduction, Currency());
}

// Choosing a kind's default heading removes the item's record instead of storing the default, so
// SetHeading keeps only headings that differ from the default; any other heading is stored.
TEST(FormHeadingsFile, ChoosingTheDefaultLeavesNoRecord) {
  FormHeadingSettings s = Sample();
  SetHeading(s, {"KEI", "電気代"}, "雑費");
  SetHeading(s, {"SHI", "青葉商事"}, "仕入金額");
  EXPECT_FALSE(s.headings.contains({"KEI", "電気代"}));
  EXPECT_FALSE(s.headings.contains({"SHI", "青葉商事"}));
  SetHeading(s, {"KEI", "ガソリン"}, "旅費交通費");
  EXPECT_EQ(HeadingOf(s, {"KEI", "ガソリン"}), "旅費交通費");
}

struct AcceptedCase {
  const char* name;
  const char* text;  // UTF-8, written in CP932
  std::map<ItemKey, std::string> headings;
  std::int64_t householdUse;
};
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedFormHeadingsTest : public ::testing::TestWithParam<AcceptedCase> {};

// The accepted files show that an empty file reads as nothing, lower-case kinds and unquoted
// figures are taken, and a bare LF ends a line. A default heading written out is kept as a record.
// Several items may share one of the user's own headings as long as no more than three distinct
// ones appear.
TEST_P(AcceptedFormHeadingsTest, Reads) {
  const FormHeadingSettings read = FormHeadingsFromBytes(Sjis(GetParam().text));
  EXPECT_EQ(read.headings, GetParam().headings);
  EXPECT_EQ(read.householdUse, Yen(GetParam().householdUse));
  // None of these files sets 専従者控除, so it stays zero.
  EXPECT_EQ(read.familyEmployeeDeduction, Currency());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedFormHeadingsTest,
    ::testing::Values(
        AcceptedCase{"Empty", "", {}, 0},
        AcceptedCase{"LowerCaseKindAndUnquotedFigure", "\"kei\",\"電気代\",\"水道光熱費\"\r\n\"家事消費\",5000\r\n",
                     {{{"KEI", "電気代"}, "水道光熱費"}}, 5000},
        AcceptedCase{"ThreeHeadingsOfTheUsersOwnFillTheFreeRows",
                     "\"KEI\",\"a\",\"諸会費\"\r\n\"KEI\",\"b\",\"研修費\"\r\n\"KEI\",\"c\",\"一二三四五六七八九十\"\r\n"
                     "\"KEI\",\"d\",\"諸会費\"\r\n",
                     {{{"KEI", "a"}, "諸会費"}, {{"KEI", "b"}, "研修費"}, {{"KEI", "c"}, "一二三四五六七八九十"},
                      {{"KEI", "d"}, "諸会費"}},
                     0},
        AcceptedCase{"DefaultHeadingWrittenOut", "\"SHI\",\"青葉\",\"仕入金額\"\n", {{{"SHI", "青葉"}, "仕入金額"}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
  const char* name;
  std::string bytes;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFormHeadingsTest : public ::testing::TestWithParam<DamagedCase> {};

// Any damage drops every record: no headings are read, the figures are zero, the damaged-file
// message is given, and kamoku.dat is left byte for byte as it was.
TEST_P(DamagedFormHeadingsTest, IsToldWithTheDefaultsAndTheFileLeftAlone) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteRaw(dir, GetParam().bytes);
  const FormHeadingSettings read = ReadFormHeadings(dir);
  EXPECT_EQ(read.problem, YearSettingsDamaged(YearSettingsFile::FormHeadings));
  EXPECT_TRUE(read.headings.empty());
  EXPECT_EQ(read.householdUse, Currency());
  EXPECT_EQ(ReadBytes(fs::path(dir) / "kamoku.dat"), GetParam().bytes);
}

// Among the refusals: a user's own heading of eleven characters where ten are read, a fourth
// distinct heading of the user's own, and such a heading on a SHI item. One item twice is refused
// even when its kind differs only in letter case, as is a figure twice. Figures that are negative,
// fractional, empty, not a number or of an unknown name are refused too.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFormHeadingsTest,
    ::testing::Values(
        DamagedCase{"NotCp932", "\"KEI\",\"\x82\",\"雑費\"\r\n"},
        DamagedCase{"UnclosedQuote", Sjis("\"KEI\",\"電気代\r\n")},
        DamagedCase{"OneField", Sjis("\"KEI\"\r\n")},
        DamagedCase{"FourFields", Sjis("\"KEI\",\"電気代\",\"水道光熱費\",\"x\"\r\n")},
        DamagedCase{"UnknownKind", Sjis("\"ABC\",\"電気代\",\"水道光熱費\"\r\n")},
        DamagedCase{"EmptyItemName", Sjis("\"KEI\",\"\",\"水道光熱費\"\r\n")},
        DamagedCase{"EmptyHeading", Sjis("\"KEI\",\"電気代\",\"\"\r\n")},
        DamagedCase{"ExpenseHeadingForASale", Sjis("\"URI\",\"青葉\",\"雑費\"\r\n")},
        DamagedCase{"SalesHeadingForAnExpense", Sjis("\"KEI\",\"電気代\",\"その他の収入\"\r\n")},
        DamagedCase{"UsersOwnHeadingForAPurchase", Sjis("\"SHI\",\"青葉\",\"材料費\"\r\n")},
        DamagedCase{"UsersOwnHeadingOfElevenCharacters", Sjis("\"KEI\",\"a\",\"一二三四五六七八九十一\"\r\n")},
        DamagedCase{"FourHeadingsOfTheUsersOwn", Sjis("\"KEI\",\"a\",\"h1\"\r\n\"KEI\",\"b\",\"h2\"\r\n"
                                                      "\"KEI\",\"c\",\"h3\"\r\n\"KEI\",\"d\",\"h4\"\r\n")},
        DamagedCase{"AnItemTwice", Sjis("\"KEI\",\"電気代\",\"水道光熱費\"\r\n\"kei\",\"電気代\",\"通信費\"\r\n")},
        DamagedCase{"AFigureTwice", Sjis("\"家事消費\",\"1\"\r\n\"家事消費\",\"2\"\r\n")},
        DamagedCase{"NegativeFigure", Sjis("\"家事消費\",\"-1000\"\r\n")},
        DamagedCase{"FigureWithYenFraction", Sjis("\"専従者控除\",\"1000.5\"\r\n")},
        DamagedCase{"FigureNotANumber", Sjis("\"専従者控除\",\"千円\"\r\n")},
        DamagedCase{"FigureEmpty", Sjis("\"専従者控除\",\"\"\r\n")},
        DamagedCase{"UnknownFigure", Sjis("\"青色申告特別控除\",\"650000\"\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder in the file's place is reported, but not with the damaged-file message, and no headings
// are read.
TEST(FormHeadingsFile, AFolderInItsPlaceIsToldAsUnreadable) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  fs::create_directory(dir + "kamoku.dat");
  const FormHeadingSettings read = ReadFormHeadings(dir);
  EXPECT_NE(read.problem, "");
  EXPECT_NE(read.problem, YearSettingsDamaged(YearSettingsFile::FormHeadings));
  EXPECT_TRUE(read.headings.empty());
}

// --- kept in step with the items ---------------------------------------------------------

TEST(FormHeadingsOfItems, ARenamedItemKeepsItsHeading) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteFormHeadings(dir, Sample());
  const std::vector<FileReplacement> files = SettingsOfRenamedItem(dir, {"KEI", "電気代"}, "電気料金");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "kamoku.dat");
  const FormHeadingSettings after = FormHeadingsFromBytes(files[0].bytes);
  FormHeadingSettings expected = Sample();
  expected.headings.erase({"KEI", "電気代"});
  expected.headings[{"KEI", "電気料金"}] = "水道光熱費";
  EXPECT_TRUE(after.sameAs(expected));
}

// No file is returned when the renamed key has no record: SHI 電気代 only shares the name of a KEI
// record, and KEI ガス代 has none.
TEST(FormHeadingsOfItems, RenamingAnItemWithoutAHeadingOfItsOwnChangesNoFile) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteFormHeadings(dir, Sample());
  EXPECT_TRUE(SettingsOfRenamedItem(dir, {"SHI", "電気代"}, "電気料金").empty());
  EXPECT_TRUE(SettingsOfRenamedItem(dir, {"KEI", "ガス代"}, "ガス料金").empty());
}

// An expense given a sales heading makes the file damaged, so the rename returns no file and the
// damaged bytes stay as they are.
TEST(FormHeadingsOfItems, RenamingLeavesADamagedFileAlone) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteRaw(dir, Sjis("\"KEI\",\"電気代\",\"売上（収入）金額\"\r\n"));
  EXPECT_TRUE(SettingsOfRenamedItem(dir, {"KEI", "電気代"}, "電気料金").empty());
}

// 電気代 and ｱｵﾊﾞ, 本社 are carried with their records. 組合費 is not carried and drops out, and ガス代 had
// no record, so none is made. Both figures are written as "0".
TEST(FormHeadingsOfItems, TheNextYearKeepsTheHeadingsOfTheItemsItCarriesButNotTheFigures) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteFormHeadings(dir, Sample());
  const std::vector<FileReplacement> files =
      SettingsForNextYear(dir, {{"KEI", "電気代"}, {"URI", "ｱｵﾊﾞ, 本社"}, {"KEI", "ガス代"}});
  // Looked up by name, so the test does not depend on where kamoku.dat stands among the returned
  // files.
  const auto kamoku = std::find_if(files.begin(), files.end(), [](const auto& f) { return f.name == "kamoku.dat"; });
  ASSERT_NE(kamoku, files.end());
  EXPECT_EQ(kamoku->bytes, Sjis("\"URI\",\"ｱｵﾊﾞ, 本社\",\"その他の収入\"\r\n"
                                "\"KEI\",\"電気代\",\"水道光熱費\"\r\n"
                                "\"家事消費\",\"0\"\r\n"
                                "\"専従者控除\",\"0\"\r\n"));
}

// The damaged figure -1 goes to the next year unchanged instead of being reset to 0.
TEST(FormHeadingsOfItems, TheNextYearTakesADamagedFileAsItIs) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  const std::string damaged = Sjis("\"家事消費\",\"-1\"\r\n");
  WriteRaw(dir, damaged);
  const std::vector<FileReplacement> files = SettingsForNextYear(dir, {});
  const auto kamoku = std::find_if(files.begin(), files.end(), [](const auto& f) { return f.name == "kamoku.dat"; });
  ASSERT_NE(kamoku, files.end());
  EXPECT_EQ(kamoku->bytes, damaged);
}

// Items are walked in the given order d, c, x, b, a. d's 水道光熱費 is a form heading and is skipped, c
// gives 研修費, x has no record, b gives 諸会費, and a repeats 研修費. gone is not in the list, so 新聞図書費 is
// not in use.
TEST(FormHeadingsOfItems, UserHeadingsInUseInTheOrderOfTheirFirstItem) {
  FormHeadingSettings s;
  s.headings[{"KEI", "a"}] = "研修費";
  s.headings[{"KEI", "b"}] = "諸会費";
  s.headings[{"KEI", "c"}] = "研修費";
  s.headings[{"KEI", "d"}] = "水道光熱費";
  s.headings[{"KEI", "gone"}] = "新聞図書費";  // an item no longer in the books
  EXPECT_EQ(UserHeadingsInUse(s, {"d", "c", "x", "b", "a"}), (std::vector<std::string>{"研修費", "諸会費"}));
}

// --- typed by the user -------------------------------------------------------------------

struct TypedHeadingCase {
  const char* name;
  const char* typed;
  std::vector<std::string> userHeadings;
  const char* heading;  // what is added, or "" when refused
  UserHeadingFault fault;
  const char* shownAs;  // the heading as the message names it
  const char* character;
};
void PrintTo(const TypedHeadingCase& c, std::ostream* os) { *os << c.name; }

class TypedUserHeadingTest : public ::testing::TestWithParam<TypedHeadingCase> {};

TEST_P(TypedUserHeadingTest, AddedOrToldWhy) {
  const TypedHeadingCase& c = GetParam();
  // The second argument lists the user's own headings already in use; it decides both whether a
  // free row is left and whether the typed heading is a duplicate.
  const TypedHeading read = ReadTypedUserHeading(c.typed, c.userHeadings);
  EXPECT_EQ(read.heading, c.heading);
  // An accepted case expects an empty problem. A refused one expects the message built from its
  // fault, the heading as shown and the offending character.
  EXPECT_EQ(read.problem, *c.heading ? "" : UserHeadingRefused(c.fault, c.shownAs, 3, c.character));
}

// Never read by the check, because a non-empty heading makes the expected problem empty.
constexpr UserHeadingFault kNone = UserHeadingFault::Empty;  // unused where a heading is added

// Ordinary and ideographic spaces around the text are trimmed, and ten characters are read while
// eleven are refused. With three of the user's own headings, no row is left. A heading already on
// the form, on another kind's lines or among the user's own is refused as AlreadyOnTheForm, which
// is given ahead of NoFreeRow. A double quote, or a character the file cannot hold, is refused and
// named.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedUserHeadingTest,
    ::testing::Values(
        TypedHeadingCase{"Plain", "諸会費", {}, "諸会費", kNone, "", ""},
        TypedHeadingCase{"BlanksAroundAreDropped", " \u3000諸会費\u3000 ", {"研修費"}, "諸会費", kNone, "", ""},
        TypedHeadingCase{"TenCharacters", "一二三四五六七八九十", {}, "一二三四五六七八九十", kNone, "", ""},
        TypedHeadingCase{"ThirdFreeRow", "諸会費", {"研修費", "新聞図書費"}, "諸会費", kNone, "", ""},
        TypedHeadingCase{"Empty", "", {}, "", UserHeadingFault::Empty, "", ""},
        TypedHeadingCase{"OnlyBlanks", " \u3000", {}, "", UserHeadingFault::Empty, "", ""},
        TypedHeadingCase{"ElevenCharacters", "一二三四五六七八九十一", {}, "", UserHeadingFault::TooLong,
                         "一二三四五六七八九十一", ""},
        TypedHeadingCase{"NoFreeRowLeft", "諸会費", {"研修費", "新聞図書費", "車両費"}, "", UserHeadingFault::NoFreeRow,
                         "諸会費", ""},
        TypedHeadingCase{"CharacterTheFileCannotHold", "諸会費\U0001F600", {}, "", UserHeadingFault::Unstorable,
                         "諸会費\U0001F600", "\U0001F600"},
        TypedHeadingCase{"DoubleQuote", "諸\"会費", {}, "", UserHeadingFault::Unstorable, "諸\"会費", "\""},
        TypedHeadingCase{"AFormHeading", "水道光熱費", {}, "", UserHeadingFault::AlreadyOnTheForm, "水道光熱費", ""},
        TypedHeadingCase{"AHeadingOfAnotherKind", "仕入金額", {}, "", UserHeadingFault::AlreadyOnTheForm, "仕入金額", ""},
        TypedHeadingCase{"AnotherLineOfTheForm", "経費計", {}, "", UserHeadingFault::AlreadyOnTheForm, "経費計", ""},
        TypedHeadingCase{"OneOfTheUsersOwn", "研修費", {"研修費"}, "", UserHeadingFault::AlreadyOnTheForm, "研修費", ""},
        TypedHeadingCase{"OneOfTheUsersOwnWhenNoRowIsLeft", "研修費", {"研修費", "新聞図書費", "車両費"}, "",
                         UserHeadingFault::AlreadyOnTheForm, "研修費", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedAmountCase {
  const char* name;
  const char* typed;
  // nullopt when the typed text is refused.
  std::optional<std::int64_t> yen;
};
void PrintTo(const TypedAmountCase& c, std::ostream* os) { *os << c.name; }

class TypedFormAmountTest : public ::testing::TestWithParam<TypedAmountCase> {};

TEST_P(TypedFormAmountTest, Reads) {
  const std::optional<Currency> read = ReadTypedFormAmount(GetParam().typed);
  // Whether a value came back must match before anything is compared, so a refusal never reaches
  // the dereference.
  ASSERT_EQ(read.has_value(), GetParam().yen.has_value());
  if (read) {
    EXPECT_EQ(*read, Yen(*GetParam().yen));
  }
}

// Thousands separators, full-width digits and full-width commas are read, blanks around the figure
// are dropped, and an empty or blank field is zero. A minus sign, a fraction, a yen sign, words
// and a sixteen-digit figure are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedFormAmountTest,
    ::testing::Values(TypedAmountCase{"Plain", "123000", 123000}, TypedAmountCase{"Separators", "1,230,000", 1230000},
                      TypedAmountCase{"FullWidth", "１２３，０００", 123000},
                      TypedAmountCase{"BlanksAround", "\u3000860000 ", 860000}, TypedAmountCase{"EmptyIsZero", "", 0},
                      TypedAmountCase{"BlanksAreZero", "  ", 0}, TypedAmountCase{"Negative", "-1000", std::nullopt},
                      TypedAmountCase{"Fraction", "1000.5", std::nullopt},
                      TypedAmountCase{"YenSign", "¥1000", std::nullopt},
                      TypedAmountCase{"Words", "千円", std::nullopt},
                      TypedAmountCase{"BeyondTheRange", "1000000000000000", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
