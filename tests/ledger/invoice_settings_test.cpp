// The invoice registration: reading a typed registration number, its check
// digit, the text of what was sold, and "invoice.dat" written, read back and
// loaded with the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/messages.h"
#include "fixtures/year_folder.h"
#include "ledger/invoice_settings.h"
#include "ledger/settings.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::TempAppDir;

// One way of typing a registration number: the text typed, the form ReadRegistrationNumber must
// find, and the number it must store. The stored number is "T" and thirteen half-width digits for
// Valid and WrongCheckDigit, and empty for Empty and Malformed.
struct RegNoCase {
  const char* name;
  const char* typed;
  RegNoForm form;
  const char* number;
};

class ReadRegistrationNumberTest : public ::testing::TestWithParam<RegNoCase> {};

// Both the form and the stored number are checked, so a reading that finds the right form but
// normalizes blanks, hyphens, letter case or widths wrongly still fails.
TEST_P(ReadRegistrationNumberTest, GivesFormAndStoredNumber) {
  const TypedRegNo read = ReadRegistrationNumber(GetParam().typed);
  EXPECT_EQ(read.form, GetParam().form);
  EXPECT_EQ(read.number, GetParam().number);
}

// Check digits worked out by hand. For 7000012050002 the twelve digits
// 000012050002 counted from the right give 2x1 + 5x1 (n = 5) + 2x1 (n = 7)
// + 1x2 (n = 8) = 11, and 9 - 11 mod 9 = 7. Likewise 9234567890123,
// 6012345678901, and 9111111111111 (sum 18: a sum divisible by 9 gives 9).
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRegistrationNumberTest,
    ::testing::Values(
        RegNoCase{"Corporate", "T7000012050002", RegNoForm::Valid, "T7000012050002"},
        RegNoCase{"IndividualLooking", "T9234567890123", RegNoForm::Valid, "T9234567890123"},
        RegNoCase{"ZeroAfterTheCheckDigit", "T6012345678901", RegNoForm::Valid, "T6012345678901"},
        RegNoCase{"SumDivisibleByNine", "T9111111111111", RegNoForm::Valid, "T9111111111111"},
        RegNoCase{"FullWidthWithHyphens", "Ｔ７０００－０１２０－５０００２", RegNoForm::Valid, "T7000012050002"},
        RegNoCase{"HyphensAndBlanks", " T 7000-0120-50002 ", RegNoForm::Valid, "T7000012050002"},
        RegNoCase{"IdeographicBlankAndLowerCase", "ｔ7000012050002\u3000", RegNoForm::Valid, "T7000012050002"},
        RegNoCase{"LongSoundMarkAsHyphen", "T7000ー012050002", RegNoForm::Valid, "T7000012050002"},
        RegNoCase{"WrongCheckDigit", "T1234567890123", RegNoForm::WrongCheckDigit, "T1234567890123"},
        RegNoCase{"Empty", "", RegNoForm::Empty, ""},
        RegNoCase{"OnlyBlanks", " \u3000 ", RegNoForm::Empty, ""},
        RegNoCase{"TwelveDigits", "T700001205000", RegNoForm::Malformed, ""},
        RegNoCase{"FourteenDigits", "T70000120500021", RegNoForm::Malformed, ""},
        RegNoCase{"NoLetter", "7000012050002", RegNoForm::Malformed, ""},
        RegNoCase{"OtherLetter", "X7000012050002", RegNoForm::Malformed, ""},
        RegNoCase{"LetterAmongDigits", "T700001205000A", RegNoForm::Malformed, ""},
        RegNoCase{"LetterAtTheEnd", "7000012050002T", RegNoForm::Malformed, ""},
        RegNoCase{"LetterTwice", "TT7000012050002", RegNoForm::Malformed, ""},
        RegNoCase{"HyphenAfterLetter", "T-7000012050002", RegNoForm::Malformed, ""},
        RegNoCase{"TrailingHyphen", "T7000012050002-", RegNoForm::Malformed, ""},
        RegNoCase{"OnlyLetter", "T", RegNoForm::Malformed, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every dash and hyphen a Japanese input method offers between the digits
// is read as a hyphen; look-alikes it does not offer for one are refused.
struct DashCase {
  // Used as the test name, so each refused look-alike fails on its own line.
  const char* name;
  // A UTF-8 text of one character, put between the fourth and the fifth digit of the number.
  const char* dash;
  // True when the character must read as a hyphen and leave the number Valid.
  bool accepted;
};

class RegistrationNumberDashTest : public ::testing::TestWithParam<DashCase> {};

// Every dash goes between "T7000" and "012050002", the same place as a hyphen in the
// FullWidthWithHyphens case, so a failure can come only from the dash.
TEST_P(RegistrationNumberDashTest, BetweenDigitsOnlyTheOfferedDashes) {
  const std::string typed = std::string("T7000") + GetParam().dash + "012050002";
  const TypedRegNo read = ReadRegistrationNumber(typed);
  if (GetParam().accepted) {
    // The typed text is streamed with the failure so the dash that broke it can be seen.
    EXPECT_EQ(read.form, RegNoForm::Valid) << typed;
    EXPECT_EQ(read.number, "T7000012050002");
  } else {
    // A refused dash makes the whole number Malformed, not a wrong check digit, and nothing is
    // stored.
    EXPECT_EQ(read.form, RegNoForm::Malformed) << typed;
    EXPECT_EQ(read.number, "");
  }
}

// The kanji 一 looks like a long dash but is refused, as are the wave dash, the full-width tilde
// and the other look-alikes marked false.
INSTANTIATE_TEST_SUITE_P(
    Dashes, RegistrationNumberDashTest,
    ::testing::Values(DashCase{"HyphenMinus", "-", true}, DashCase{"Hyphen", "\u2010", true},
                      DashCase{"NonBreakingHyphen", "\u2011", true}, DashCase{"FigureDash", "\u2012", true},
                      DashCase{"EnDash", "\u2013", true}, DashCase{"EmDash", "\u2014", true},
                      DashCase{"HorizontalBar", "\u2015", true}, DashCase{"MinusSign", "\u2212", true},
                      DashCase{"LongSoundMark", "\u30FC", true}, DashCase{"FullWidthHyphenMinus", "\uFF0D", true},
                      DashCase{"HalfWidthLongSoundMark", "\uFF70", true}, DashCase{"WaveDash", "\u301C", false},
                      DashCase{"FullWidthTilde", "\uFF5E", false}, DashCase{"TwoEmDash", "\u2E3A", false},
                      DashCase{"SmallHyphenMinus", "\uFE63", false}, DashCase{"HyphenBullet", "\u2043", false},
                      DashCase{"KanjiOne", "一", false}, DashCase{"Slash", "/", false}),
    [](const auto& info) { return std::string(info.param.name); });

// problem holds the exact text InvoiceContentProblem must return: empty when the text may be
// stored, otherwise the message built for its fault.
struct ContentCase {
  const char* name;
  const char* content;
  std::string problem;
};

class InvoiceContentTest : public ::testing::TestWithParam<ContentCase> {};

// Comparing whole strings pins both the fault and its wording, down to the offending character in
// the UnstorableText case.
TEST_P(InvoiceContentTest, StorableOrToldWhy) { EXPECT_EQ(InvoiceContentProblem(GetParam().content), GetParam().problem); }

// The limit counts characters, not bytes: twenty kanji are 60 bytes in UTF-8 and pass, while one
// more letter makes twenty-one characters and is refused as too long. Blanks alone, half or full
// width, count as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceContentTest,
    ::testing::Values(
        ContentCase{"Default", "商品代金", ""},
        ContentCase{"TwentyCharacters", "一二三四五六七八九十一二三四五六七八九十", ""},
        ContentCase{"TwentyOneCharacters", "一二三四五六七八九十一二三四五六七八九十a",
                    InvoiceContentRefused(InvoiceContentFault::TooLong)},
        ContentCase{"Empty", "", InvoiceContentRefused(InvoiceContentFault::Empty)},
        ContentCase{"Blanks", " \u3000", InvoiceContentRefused(InvoiceContentFault::Empty)},
        ContentCase{"OutsideTheFileEncoding", "商品\U0001F600",
                    UnstorableText("商品\U0001F600", Unstorable::Character, "\U0001F600")},
        ContentCase{"DoubleQuote", "\"商品\"", UnstorableText("\"商品\"", Unstorable::DoubleQuote)}),
    [](const auto& info) { return std::string(info.param.name); });

// The record is two quoted fields, the number and the sold text in CP932, ended by CR LF; reading
// it back yields the same two values and no problem.
TEST(InvoiceSettingsFile, WrittenAsOneRecordAndReadBack) {
  TempAppDir app;
  const std::string dir = app.yearDir("2018");
  // The third member is the problem text, left empty when writing.
  WriteInvoiceSettings(dir, {"T7000012050002", "飲食代", ""});
  EXPECT_EQ(ReadBytes(fs::path(dir) / "invoice.dat"), "\"T7000012050002\",\"" + fixtures::Sjis("飲食代") + "\"\r\n");
  const InvoiceSettings read = ReadInvoiceSettings(dir);
  EXPECT_EQ(read.RegNo, "T7000012050002");
  EXPECT_EQ(read.Content, "飲食代");
  EXPECT_EQ(read.problem, "");
}

// Without invoice.dat the seller is simply unregistered: no problem is told and the sold text
// falls back to 商品代金.
TEST(InvoiceSettingsFile, MissingFileIsNotRegistered) {
  TempAppDir app;
  const InvoiceSettings read = ReadInvoiceSettings(app.yearDir("2018"));
  EXPECT_FALSE(read.registered());
  EXPECT_EQ(read.Content, "商品代金");
  EXPECT_EQ(read.problem, "");
}

// The parameter is the whole raw content of invoice.dat, written byte for byte.
class DamagedInvoiceSettingsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedInvoiceSettingsTest, IsToldAndLeavesTheSellerUnregistered) {
  TempAppDir app;
  const std::string dir = app.yearDir("2018");
  // dir ends in a separator, since this path and the fs::path join used above must name the same
  // file.
  std::ofstream(dir + "invoice.dat", std::ios::binary) << GetParam();
  const InvoiceSettings read = ReadInvoiceSettings(dir);
  EXPECT_FALSE(read.registered());
  EXPECT_EQ(read.Content, "商品代金");
  // Every kind of damage gives the one InvoiceSettingsDamaged message and the same unregistered
  // state as a missing file.
  EXPECT_EQ(read.problem, InvoiceSettingsDamaged());
}

// The cases are an empty file, a record of one field, a number too short, an empty sold text,
// three fields, and a second field never closed.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedInvoiceSettingsTest,
                         ::testing::Values("", "\"T7000012050002\"\r\n", "\"T70000120\",\"商品代金\"\r\n",
                                           "\"T7000012050002\",\"\"\r\n", "\"T7000012050002\",\"a\",\"b\"\r\n",
                                           "\"T7000012050002\",\"\x82\r\n"));

// A folder named invoice.dat exists but cannot be read as a file; only the start and the end of
// the message are pinned, so the text between them may vary.
TEST(InvoiceSettingsFile, AFolderInItsPlaceIsToldAsUnreadable) {
  TempAppDir app;
  const std::string dir = app.yearDir("2018");
  fs::create_directory(dir + "invoice.dat");
  const InvoiceSettings read = ReadInvoiceSettings(dir);
  EXPECT_FALSE(read.registered());
  EXPECT_TRUE(read.problem.starts_with("インボイスの設定ファイル「invoice.dat」を読み込めません")) << read.problem;
  EXPECT_TRUE(read.problem.ends_with("請求書は、登録し直すまで登録番号のない今までの形で印刷します。")) << read.problem;
}

// The settings file written for 2018 leads LoadSettings to that year's folder, so the registration
// written there shows up in s.invoice with no problem.
TEST(InvoiceSettingsFile, LoadedWithTheSettings) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2018");
  const std::string dir = app.yearDir("2018");
  WriteInvoiceSettings(dir, {"T9234567890123", "商品代金", ""});
  const Settings s = LoadSettings(app.appDir());
  EXPECT_EQ(s.invoice.RegNo, "T9234567890123");
  EXPECT_EQ(s.invoice.problem, "");
}

}  // namespace
}  // namespace tarvelo
