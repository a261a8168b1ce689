/*
 * Splits a settings file's bytes into lines and reads each line's fields with a RecordReader that
 * starts at that line's number, so a decoding or quote error names the right line. Lines holding
 * only blanks, tabs or nothing give no record. IsPlainNumber separately checks a field's text
 * against the writer's number form.
 */
#include "core/record_lines.h"

#include "core/record_reader.h"

namespace tarvelo {

std::vector<RecordLine> ReadRecordLines(std::string_view bytes, const std::string& displayName) {
  std::vector<RecordLine> records;
  int line = 0;
  std::size_t begin = 0;
  while (begin < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = bytes.size();
    ++line;
    // A quote never holds a line end in a file the writer wrote; one that
    // does is unclosed on its own line.
    const std::string_view text = bytes.substr(begin, end - begin);
    RecordReader in(text, displayName, line);
    RecordLine record{line, {}};
    while (!in.atEnd()) record.fields.push_back(in.readText());
    // A line of only blanks or tabs reads no field and is dropped, but its number still counts.
    if (!record.fields.empty()) records.push_back(std::move(record));
    begin = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++begin;
  }
  return records;
}

bool IsPlainNumber(std::string_view text, int decimals) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const auto last = text.find_last_not_of(" \t");
  text = text.substr(first, last - first + 1);
  std::size_t i = text[0] == '-' ? 1 : 0;
  int whole = 0, fraction = -1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (fraction >= 0) ++fraction; else ++whole;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else {
      return false;
    }
  }
  // fraction stays -1 without a point, so "8" passes, "5." (fraction 0) and ".5" (whole 0) fail,
  // and "6.12345" fails at the default four decimals.
  return whole > 0 && fraction != 0 && fraction <= decimals && whole <= 14;
}

}  // namespace tarvelo
