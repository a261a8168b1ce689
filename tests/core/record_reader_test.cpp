/*
 * Exercises RecordReader, which reads comma-separated fields from a data file's bytes as text or
 * as Currency numbers and keeps count of the line of the next field. When the data ends early, a
 * quote stays open, a byte cannot be read or a number is too large, it throws FileError with a
 * message naming the file, that line and the Damage. Parameterized tables cover field splitting,
 * number reading and failures. Further tests check that the one-pass number reading and
 * readPlainNumberLines, which takes whole lines of two plain numbers at once, leave the same
 * values, offset and line count as readNumber called field by field.
 */
#include "core/record_reader.h"
#include "core/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/leading_number.h"

namespace tarvelo {
namespace {

// Every field of `bytes`, read as text until only blanks and line ends remain.
std::vector<std::string> AllTexts(const std::string& bytes) {
  // atEnd is checked before each read, so trailing blank lines never turn into an extra empty
  // field.
  RecordReader in(bytes, "test.DAT");
  std::vector<std::string> fields;
  while (!in.atEnd()) fields.push_back(in.readText());
  return fields;
}

struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> fields;
};

class RecordReaderSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RecordReaderSplitTest, SplitsFields) { EXPECT_EQ(AllTexts(GetParam().bytes), GetParam().fields); }

// Quoted fields keep their commas, blanks and line ends. Unquoted fields lose surrounding blanks
// and tabs, and a quote inside one is ordinary text. CRLF, CR and LF each end a line. Text between
// a closing quote and the next comma is dropped. In EmptyFields, the two commas before the line
// end make three empty fields, and the empty quoted field plus x bring the count to five.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderSplitTest,
    ::testing::Values(
        SplitCase{"MonthFileHead", "\"\x8E\x52\x93\x63\",\"\x8A\x4F\x8A\x7C\x32\x30\x93\xFA\"\r\n0,0\r\n",
                  {"山田", "外掛20日", "0", "0"}},
        SplitCase{"CommaInsideQuotes", "\"a, b\",c\r\n", {"a, b", "c"}},
        SplitCase{"EveryLineEnd", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        SplitCase{"BlanksAroundUnquoted", "  a  ,\tb\t\r\n", {"a", "b"}},
        SplitCase{"BlanksInsideQuotesKept", " \" a \" ,b", {" a ", "b"}},
        SplitCase{"JunkAfterClosingQuoteSkipped", "\"a\" x,b\r\n", {"a", "b"}},
        SplitCase{"QuotedSpansLineEnd", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        SplitCase{"EmptyFields", ",,\r\n\"\",x", {"", "", "", "", "x"}},
        SplitCase{"QuoteInsideUnquotedField", "a\"b,c", {"a\"b", "c"}},
        SplitCase{"TrailingBlankLinesAreTheEnd", "a\r\n \r\n\t\r\n", {"a"}},
        SplitCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A comma always starts a new field, so "-300 ,1,500" gives -300, 1 and 500 rather than 1500.
// Empty and empty-quoted fields read as zero, a trailing blank is ignored, .5 is half, and a
// quoted number reads like a plain one.
TEST(RecordReaderTest, ReadsNumbersByTheLeadingNumberRule) {
  RecordReader in("1050,1051.05\r\n\"\",\"\"\r\n-300 ,1,500\r\n.5,\"12\"", "test.DAT");
  std::vector<std::int64_t> raw;
  while (!in.atEnd()) raw.push_back(in.readNumber().raw());
  EXPECT_EQ(raw, (std::vector<std::int64_t>{1050'0000, 1051'0500, 0, 0, -300'0000, 1'0000, 500'0000,
                                            5000, 12'0000}));
}

TEST(RecordReaderTest, CountsLinesOfEveryKindOfLineEnd) {
  RecordReader in("\"a\r\nb\",1\n2\r3\r\n4", "test.DAT");
  EXPECT_EQ(in.line(), 1);
  in.readText();
  EXPECT_EQ(in.line(), 2);
  in.readNumber();
  EXPECT_EQ(in.line(), 3);
  in.readNumber();
  EXPECT_EQ(in.line(), 4);
  in.readNumber();
  EXPECT_EQ(in.line(), 5);
  in.readNumber();
  EXPECT_TRUE(in.atEnd());
}

// One failing sequence: every read but the last succeeds, and the last one throws, naming this
// line and this Damage.
struct FailureCase {
  const char* name;
  std::string bytes;
  std::string reads;  // 'T' text, 'N' number; the last read fails
  int line;           // the line the message names
  Damage damage;
};

class RecordReaderFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RecordReaderFailureTest, ThrowsTheDamagedFileMessageForTheFileAndLine) {
  RecordReader in(GetParam().bytes, "M-5uri.DAT");
  const std::string& reads = GetParam().reads;
  // The reads before the last are expected to succeed. If one throws, the exception escapes the
  // test body and fails the test as an error instead of reaching the check below.
  for (std::size_t i = 0; i + 1 < reads.size(); ++i) reads[i] == 'T' ? (void)in.readText() : (void)in.readNumber();
  try {
    reads.back() == 'T' ? (void)in.readText() : (void)in.readNumber();
    FAIL() << "no error";
  } catch (const FileError& e) {
    // The whole message is compared with what DamagedFileMessage builds, so the reader must name
    // the file and line exactly as that function does.
    EXPECT_EQ(e.what(), DamagedFileMessage(DataFileName(5, "uri", "M-5uri.DAT"), GetParam().line, GetParam().damage));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderFailureTest,
    ::testing::Values(
        FailureCase{"PastTheEnd", "1,2\r\n", "NNN", 2, Damage::EndsEarly},
        FailureCase{"PastTheEndOfAnEmptyFile", "", "T", 1, Damage::EndsEarly},
        FailureCase{"CutOffAfterAComma", "\"a\",\"b\"\r\n1,", "TTNN", 2, Damage::EndsEarly},
        FailureCase{"UnterminatedQuote", "1\r\n\"abc,0\r\n", "NT", 2, Damage::UnclosedQuote},
        FailureCase{"NotCp932", "\"ok\"\r\n\"a\x80\"", "TT", 2, Damage::UnreadableCharacter},
        FailureCase{"NotCp932InSecondLineOfQuotedText", "\"a\r\n\xFD\"", "T", 2, Damage::UnreadableCharacter},
        FailureCase{"NumberBeyondCurrency", "1\r\n99999999999999999999\r\n", "NN", 2, Damage::AmountTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordReaderTest, FailNamesTheLineOfTheNextField) {
  RecordReader in("\"a\",\"b\"\r\n1,2\r\n", "M-1kei.DAT");
  in.readText();
  in.readText();
  try {
    in.fail(Damage::EndsEarly);
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), DamagedFileMessage(DataFileName(1, "kei", "M-1kei.DAT"), 2, Damage::EndsEarly));
  }
}

// A number field is read in one pass when it is written plainly and by the
// leading-number rule otherwise; both must give the same value. Each text is
// read in the middle of a long line, where the one-pass reading applies, and
// as the last field of the data, where it does not.
class RecordReaderNumberTest : public ::testing::TestWithParam<const char*> {};

// ReadLeadingNumber gives the reference value for each text. The mid-line copy is followed by six
// short lines. In the last-field copy, the number is the final bytes of the data. The cases mix
// plain numbers with blanks, separators, exponents, doubled signs, extra points and the largest
// Currency value.
TEST_P(RecordReaderNumberTest, ReadsLikeTheLeadingNumberRule) {
  const std::string text = GetParam();
  const Currency expected = ReadLeadingNumber(text);

  const std::string midLineBytes = text + ",0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n";
  RecordReader midLine(midLineBytes, "test.DAT");
  EXPECT_EQ(midLine.readNumber(), expected) << "in the middle of the data";

  const std::string lastFieldBytes = "0," + text;
  RecordReader lastField(lastFieldBytes, "test.DAT");
  lastField.readNumber();
  EXPECT_EQ(lastField.readNumber(), expected) << "at the end of the data";
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordReaderNumberTest,
                         ::testing::Values("0", "7", "-1", "1050", "1234567", "-7654321", "12345678",
                                           "99999999999999", "0.5", "-0.0001", "1051.05", "9999999.9999",
                                           "1.2345", "1.23455", "5.", ".5", "-.5", "1 500", "12abc", "  7",
                                           "7  ", "1e3", "1.2.3", "--1", "922337203685477.5807"));

// A day line is read in one step when both its numbers are written plainly;
// whichever way it is read, the values, the position and the line count must
// be those of two readNumber() calls. Each line is followed by enough data
// for the one-step reading to apply.
struct NumberLineCase {
  const char* name;
  std::string line;
  // Whether readPlainNumberLines must accept this line. When it declines, it must neither consume
  // bytes nor write outputs.
  bool inOneStep;
};

class RecordReaderNumberLineTest : public ::testing::TestWithParam<NumberLineCase> {};

TEST_P(RecordReaderNumberLineTest, ReadsAsTwoNumbers) {
  // The 80 zeros begin a long second line, so plenty of data follows every case's line.
  const std::string bytes = GetParam().line + std::string(80, '0') + ",0\r\n";
  RecordReader byField(bytes, "test.DAT");
  const Currency first = byField.readNumber();
  const Currency second = byField.readNumber();

  RecordReader byLine(bytes, "test.DAT");
  // -1 marks an output that was not written, so a declined line can be told apart from one read as
  // zero.
  Currency a = Currency::fromInt(-1);
  Currency b = Currency::fromInt(-1);
  const int read = byLine.readPlainNumberLines(&a, &b, 1);
  EXPECT_EQ(read == 1, GetParam().inOneStep);
  if (read == 1) {
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);
    EXPECT_EQ(byLine.offset(), byField.offset());
    EXPECT_EQ(byLine.line(), byField.line());
  } else {
    // A declined line leaves the reader at offset 0 with the outputs untouched, so readNumber can
    // still read the line afterwards.
    EXPECT_EQ(byLine.offset(), 0u);
    EXPECT_EQ(a, Currency::fromInt(-1));
  }
}

// An accepted line has exactly two fields, ended by CRLF, LF or CR. Each field is an optional
// leading minus, at most eight whole digits, and optionally a point followed by one to four
// decimals. An empty second field reads as zero. The digit limit applies per number, so 12345,6789
// is accepted. Blanks, quotes, a separator, a point not between digits, a second point, or a minus
// anywhere but first all get the line declined.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderNumberLineTest,
    ::testing::Values(NumberLineCase{"Integers", "1050,300\r\n", true},
                      NumberLineCase{"Decimals", "1051.05,0.0001\r\n", true},
                      NumberLineCase{"Negative", "-300,-0.5\r\n", true},
                      NumberLineCase{"EightWholeDigits", "99999999.9999,12345678\r\n", true},
                      NumberLineCase{"LoneLineFeed", "7,8\n", true},
                      NumberLineCase{"LoneCarriageReturn", "7,8\r", true},
                      NumberLineCase{"NineWholeDigits", "123456789,1\r\n", false},
                      NumberLineCase{"FifthDecimal", "1.23455,1\r\n", false},
                      NumberLineCase{"PointWithoutDecimals", "5.,1\r\n", false},
                      NumberLineCase{"PointFirst", ".5,1\r\n", false},
                      NumberLineCase{"TwoPoints", "1.2.3,1\r\n", false},
                      NumberLineCase{"MinusInside", "1-2,1\r\n", false},
                      NumberLineCase{"MinusAlone", "-,1\r\n", false},
                      NumberLineCase{"Blank", " 7,8\r\n", false},
                      NumberLineCase{"TrailingBlank", "7,8 \r\n", false},
                      NumberLineCase{"Separator", "1 500,1\r\n", false},
                      NumberLineCase{"EmptyField", ",1\r\n", false},
                      NumberLineCase{"Quoted", "\"1\",1\r\n", false},
                      NumberLineCase{"OneField", "7\r\n", false},
                      NumberLineCase{"ThreeFields", "1,2,3\r\n", false},
                      NumberLineCase{"LongLine", "1234567.1234,1234567.1234,1234567\r\n", false},
                      NumberLineCase{"WidestPlainNumbers", "-12345678.1234,12345678.1234\r\n", true},
                      NumberLineCase{"NineDigitsAcrossTheComma", "12345,6789\r\n", true},
                      NumberLineCase{"NineDigitsInTheSecond", "1,123456789\r\n", false},
                      NumberLineCase{"PointAfterFourDecimals", "1.2345.6,1\r\n", false},
                      NumberLineCase{"TwoPointsInTheSecond", "1,2.3.4\r\n", false},
                      NumberLineCase{"MinusBeforePoint", "-.5,1\r\n", false},
                      NumberLineCase{"MinusAtTheEnd", "1,2-\r\n", false},
                      NumberLineCase{"EmptySecondFieldIsZero", "1,\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Many lines read together, with lines of other forms among them, read as
// readNumber() pairs would: lines are read many at a time across windows of
// the reader, and a line it declines is left to readNumber().
TEST(RecordReaderNumberLines, ManyLinesReadAsNumberPairs) {
  // Builds 40 lines with LF and CRLF endings mixed; only lines i = 5, 11 and 17 break the plain
  // form. For i divisible by 3, the first number is i*1234567 with two decimals, at most
  // 48148113.05 at i = 39, which is still eight whole digits.
  std::string bytes;
  for (int i = 0; i < 40; ++i) {
    if (i == 5) bytes += " 7,8\r\n";                                   // a blank first
    else if (i == 11) bytes += "1234567890123,1\r\n";                 // too many digits
    else if (i == 17) bytes += "7," + std::string(70, ' ') + "8\r\n";  // beyond any window
    else if (i % 3 == 0) bytes += std::to_string(i * 1234567) + ".05," + std::to_string(-i) + "\n";
    else bytes += std::to_string(i) + "," + std::to_string(i * 7) + ".1234\r\n";
  }
  constexpr int kLines = 40;
  std::vector<Currency> expectedFirst;
  std::vector<Currency> expectedSecond;
  // Plain readNumber pairs over the same bytes give the expected values, and byField's final
  // offset and line are the reference for every chunk size.
  RecordReader byField(bytes, "test.DAT");
  for (int i = 0; i < kLines; ++i) {
    expectedFirst.push_back(byField.readNumber());
    expectedSecond.push_back(byField.readNumber());
  }

  // Each chunk size reads the same bytes with a fresh reader, asking for 1, 3, 31 or all 40 lines
  // per call.
  for (const int chunk : {1, 3, 31, kLines}) {
    SCOPED_TRACE("lines asked for at once: " + std::to_string(chunk));
    RecordReader byLines(bytes, "test.DAT");
    std::vector<Currency> first(kLines, Currency::fromInt(-1));
    std::vector<Currency> second(kLines, Currency::fromInt(-1));
    int oneStep = 0;
    // When fewer lines come back than were asked for, the line at i is the one the reader
    // declined. It is read with two readNumber calls, and the next request starts after it. Adding
    // read to i before that keeps any line from being read twice.
    for (int i = 0; i < kLines;) {
      const int asked = std::min(chunk, kLines - i);
      const int read = byLines.readPlainNumberLines(&first[i], &second[i], asked);
      oneStep += read;
      i += read;
      if (read == asked) continue;
      first[i] = byLines.readNumber();
      second[i] = byLines.readNumber();
      ++i;
    }
    EXPECT_EQ(first, expectedFirst);
    EXPECT_EQ(second, expectedSecond);
    EXPECT_EQ(byLines.offset(), byField.offset());
    EXPECT_EQ(byLines.line(), byField.line());
    // Only three of the 40 lines are declined, so at least 30 lines taken in one step shows
    // readPlainNumberLines, not the fallback, read most of the plain lines.
    EXPECT_GE(oneStep, 30) << "most lines are read many at a time";
  }
}

}  // namespace
}  // namespace tarvelo
