#pragma once
// Reader of the comma-separated record format of the data files.
//
// The bytes are split into fields on the raw bytes (a double quote, a comma,
// CR and LF never occur inside a CP932 character); only text fields are
// decoded from CP932 afterwards.
//   1. Line ends (CR LF, CR or LF) and commas end a field; blanks and tabs
//      before a field are skipped.
//   2. A field that starts with a double quote runs to the next double quote;
//      the comma or line end after the closing quote is consumed with it.
//   3. Any other field runs to the next comma or line end; trailing blanks are
//      not part of it.
//   4. A number field is read by the leading-number rule; an empty field
//      (also "") reads as 0.
// Every failure throws FileError whose message names the file and the line.
#include "core/messages.h"
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

class RecordReader {
 public:
  // `displayName` is used in error messages only (e.g. the file name), with
  // `firstLine` the line the bytes begin on. The reader keeps a view of
  // `bytes`, which must outlive it.
  RecordReader(std::string_view bytes, std::string displayName, int firstLine = 1);
  // A temporary string would be gone before the first field is read.
  template <class S>
    requires std::same_as<S, std::string>
  RecordReader(S&& temporaryBytes, std::string displayName, int firstLine = 1) = delete;

  // True when nothing but blanks, tabs and line ends is left.
  bool atEnd() const;
  // The next field as UTF-8 text. Throws FileError at the end of the data,
  // for an unterminated quote and for bytes that are not CP932.
  std::string readText();
  // The same into `out`, whose storage is reused (a reader of many rows
  // decodes into the same strings again and again).
  void readText(std::string& out);
  // The next field as a number. Throws FileError at the end of the data and
  // for a number beyond the range of Currency.
  Currency readNumber();

  // Up to `count` lines "<number>,<number>" from the position, as long as
  // both numbers are written plainly (as the writer writes them) and nothing
  // else stands on the line: line i goes to first[i] and second[i], and the
  // position and line count move as two readNumber() calls per line would
  // move them. Returns how many lines were read; the line it stopped at, and
  // the last few lines of the data, are left to readNumber(). The day lines
  // of a month file are read this way.
  int readPlainNumberLines(Currency* first, Currency* second, int count);

  // Byte offset of the next field: a failed read that moved it has consumed
  // the bad field, and the reading can go on with the next one.
  std::size_t offset() const { return pos_; }
  // 1-based line of the next field (for messages).
  int line() const { return line_; }
  const std::string& displayName() const { return name_; }
  // Throws FileError "<name> の <line> 行目: <what>".
  [[noreturn]] void fail(Damage damage) const;

 private:
  // Raw bytes of the next field, without quotes; consumes its delimiter.
  std::string_view nextRawField();
  void skipBlanks();
  // Consumes the comma or line end at the position, if there is one.
  void consumeDelimiter();
  [[noreturn]] void failAtLine(int line, Damage damage) const;

  std::string_view data_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string name_;
};

}  // namespace tarvelo
