/*
 * Builds records in one byte string: each field call adds a comma unless it is the first of its
 * record, texts are checked and CP932-encoded inside double quotes, numbers go in plain decimal,
 * and endRecord closes the record with CR LF. CheckStorableText runs the same checks as text
 * without writing anything.
 */
#include "core/record_writer.h"

#include <cstdint>

#include "core/cp932.h"
#include "core/decimal_digits.h"
#include "core/error.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

// The format has no escape for a quote, and a line end inside a text would
// break the one-record-per-line layout that other readers count on.
void CheckFormatCharacters(std::string_view utf8) {
  if (utf8.find('"') != std::string_view::npos)
    throw EncodingError(UnstorableText(std::string(utf8), Unstorable::DoubleQuote));
  if (utf8.find_first_of("\r\n") != std::string_view::npos)
    throw EncodingError(UnstorableText(std::string(utf8), Unstorable::LineBreak));
}

}  // namespace

void CheckStorableText(std::string_view utf8) {
  CheckFormatCharacters(utf8);
  // The encoded bytes are dropped; the call serves only to throw for a character CP932 cannot
  // hold.
  EncodeCp932(utf8);
}

std::string EncodeNumber(Currency value) {
  const bool negative = value.raw() < 0;
  // Negating in unsigned arithmetic also handles the most negative raw value, whose signed
  // negation would overflow.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value.raw())
                                           : static_cast<std::uint64_t>(value.raw());
  const auto scale = static_cast<std::uint64_t>(Currency::kScale);
  char buffer[24];
  std::string out = negative ? "-" : "";
  out += detail::UnsignedDigits(magnitude / scale, buffer);
  std::uint64_t fraction = magnitude % scale;
  if (fraction != 0) {
    char digits[4];
    // Always four digits, zero-padded: a remainder of 500 becomes "0500", then trimmed to "05",
    // giving ".05".
    for (int i = 3; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
    std::size_t length = 4;
    while (digits[length - 1] == '0') --length;
    out += '.';
    out.append(digits, length);
  }
  return out;
}

void RecordWriter::separator() {
  if (recordStarted_) out_ += ',';
  recordStarted_ = true;
}

void RecordWriter::text(std::string_view utf8) {
  // Both checks run before separator, so a refused text leaves the output and the comma state
  // unchanged.
  CheckFormatCharacters(utf8);
  const std::string bytes = EncodeCp932(utf8);
  separator();
  out_ += '"';
  out_ += bytes;
  out_ += '"';
}

void RecordWriter::number(Currency value) {
  separator();
  out_ += EncodeNumber(value);
}

void RecordWriter::emptyText() {
  separator();
  out_ += "\"\"";
}

void RecordWriter::endRecord() {
  // Resetting the flag makes the next record's first field go without a leading comma.
  out_ += "\r\n";
  recordStarted_ = false;
}

}  // namespace tarvelo
