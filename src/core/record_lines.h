#pragma once
// The records of a small settings file, one record a line, as the record
// writer writes them: each line's fields decoded to UTF-8 text (a number
// field as its digits). Blank lines are skipped. The settings files check the
// shape of each record themselves.
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct RecordLine {
  int line = 0;  // 1-based, for messages
  std::vector<std::string> fields;
};

// Throws FileError (naming `displayName` and the line) for bytes that are
// not CP932 and for an unclosed quote.
std::vector<RecordLine> ReadRecordLines(std::string_view bytes, const std::string& displayName);

// Whether `text` is a plain number as the writer writes one ("8", "6.5",
// "-300"), with at most `decimals` decimals; blanks around it are allowed.
bool IsPlainNumber(std::string_view text, int decimals = 4);

}  // namespace tarvelo
