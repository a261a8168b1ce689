// Fuzzes the record reader with arbitrary bytes read the way a month file is
// read (two texts, then numbers), and checks what must hold of everything it
// returns: a number is written and read back unchanged and shows the same in
// every display pattern whether it comes as Currency or as double; a text
// decoded from CP932 can be encoded again and survives a write and a read.
// A day line read in one step reads as field by field. The reader's only
// failure is a FileError; anything else is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/currency.h"
#include "core/error.h"
#include "core/leading_number.h"
#include "core/number_format.h"
#include "core/record_reader.h"
#include "core/record_writer.h"

namespace {

using namespace tarvelo;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

constexpr const char* kPatterns[] = {"#,##0 ", "#,##0", "#,##", "###", "#.##% ", "#.#0% ", "#.#0%", "#.#% "};

void CheckNumber(Currency value) {
  const std::string text = EncodeNumber(value);
  Require(ReadLeadingNumber(text) == value, "EncodeNumber then ReadLeadingNumber gives the value back");
  // Below 10^11 units the raw count has at most 15 digits, so the double
  // stands for exactly the same decimal number.
  const bool exactAsDouble = value.raw() < 1'000'000'000'000'000 && value.raw() > -1'000'000'000'000'000;
  for (const char* pattern : kPatterns) {
    const std::string shown = Format(value, pattern);
    if (exactAsDouble) Require(Format(value.toDouble(), pattern) == shown, "Currency and double format alike");
  }
}

void CheckText(const std::string& text) {
  Require(IsCp932Encodable(text), "a decoded text can be encoded again");
  Require(DecodeCp932(EncodeCp932(text)) == text, "encode then decode gives the text back");
  if (text.find_first_of("\"\r\n") != std::string::npos) return;  // refused by the writer
  RecordWriter out;
  out.text(text);
  out.endRecord();
  RecordReader in(out.bytes(), "again.DAT");
  Require(in.readText() == text, "a written text reads back unchanged");
  Require(in.atEnd(), "one written field reads as one field");
}

void ReadLikeAMonthFile(std::string_view bytes) {
  RecordReader in(bytes, "fuzz.DAT");
  try {
    while (!in.atEnd()) {
      CheckText(in.readText());
      CheckText(in.readText());
      for (int field = 0; field < 62 && !in.atEnd(); ++field) CheckNumber(in.readNumber());
    }
  } catch (const FileError&) {
  }
}

void CheckWholeInputAsText(std::string_view bytes) {
  std::string text;
  std::size_t badOffset = 0;
  if (TryDecodeCp932(bytes, text, badOffset)) {
    Require(DecodeCp932(EncodeCp932(text)) == text, "the whole input decodes, encodes and decodes alike");
  } else {
    Require(badOffset < bytes.size(), "the bad byte lies inside the input");
  }
}

// The reader takes plainly written numbers on a fast way of its own; it must
// agree with the leading-number rule applied to the field's text.
void CheckReaderAgreesWithLeadingNumber(std::string_view bytes) {
  const std::size_t first = bytes.find_first_not_of(" \t");
  if (first == std::string_view::npos || bytes[first] == '"') return;  // past the end, or a quoted field
  const std::string_view field = bytes.substr(0, bytes.find_first_of(",\r\n"));
  std::optional<Currency> expected;
  try {
    expected = ReadLeadingNumber(field);
  } catch (const CurrencyOverflow&) {
  }
  RecordReader in(bytes, "fuzz.DAT");
  try {
    const Currency read = in.readNumber();
    Require(expected && read == *expected, "the reader reads a number field by the leading-number rule");
  } catch (const FileError&) {
    Require(!expected, "the reader refuses only numbers beyond the range");
  }
}

// Day lines read many at a time must read as readNumber() pairs would: the
// same values, position and line count; the line it stops at is left as it
// was for readNumber().
void CheckNumberLinesAgreeWithNumberPairs(std::string_view bytes) {
  constexpr int kMaxLines = 8;
  RecordReader byLines(bytes, "fuzz.DAT");
  Currency first[kMaxLines];
  Currency second[kMaxLines];
  const int read = byLines.readPlainNumberLines(first, second, kMaxLines);
  Require(read >= 0 && read <= kMaxLines, "no more lines than asked for");
  RecordReader byField(bytes, "fuzz.DAT");
  try {
    for (int i = 0; i < read; ++i) {
      Require(byField.readNumber() == first[i], "the first number of a line reads alike");
      Require(byField.readNumber() == second[i], "the second number of a line reads alike");
    }
  } catch (const FileError&) {
    Require(false, "a line read in one step reads field by field too");
  }
  Require(byLines.offset() == byField.offset() && byLines.line() == byField.line(), "the lines end alike");
}

void CheckAsNumberText(std::string_view bytes) {
  try {
    CheckNumber(ReadLeadingNumber(bytes));
  } catch (const CurrencyOverflow&) {
  }
  const double value = ReadLeadingNumberAsDouble(bytes);
  if (std::isfinite(value))
    for (const char* pattern : kPatterns) (void)Format(value, pattern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadLikeAMonthFile(bytes);
  CheckReaderAgreesWithLeadingNumber(bytes);
  CheckNumberLinesAgreeWithNumberPairs(bytes);
  CheckWholeInputAsText(bytes);
  CheckAsNumberText(bytes);
  return 0;
}
