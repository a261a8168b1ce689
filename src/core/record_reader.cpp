#include "core/record_reader.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "core/cp932.h"
#include "core/error.h"
#include "core/leading_number.h"
#include "core/plain_number.h"

namespace tarvelo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool EndsField(char c) { return c == ',' || IsLineEnd(c); }

// Line ends in `text`: CR LF, a lone CR and a lone LF count one each.
int CountLineEnds(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++count;
    } else if (text[i] == '\r') {
      ++count;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return count;
}

}  // namespace

RecordReader::RecordReader(std::string_view bytes, std::string displayName, int firstLine)
    : data_(bytes), line_(firstLine), name_(std::move(displayName)) {}

bool RecordReader::atEnd() const {
  for (std::size_t i = pos_; i < data_.size(); ++i)
    if (!IsBlank(data_[i]) && !IsLineEnd(data_[i])) return false;
  return true;
}

void RecordReader::skipBlanks() {
  while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
}

void RecordReader::consumeDelimiter() {
  if (pos_ >= data_.size()) return;
  const char c = data_[pos_++];
  if (c == '\r') {
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    ++line_;
  } else if (c == '\n') {
    ++line_;
  }
}

std::string_view RecordReader::nextRawField() {
  skipBlanks();
  // Also after a final comma: a file cut off there is damaged, not a record
  // whose last field is empty.
  if (pos_ >= data_.size()) fail(Damage::EndsEarly);

  if (data_[pos_] == '"') {
    const std::size_t begin = pos_ + 1;
    const std::size_t close = data_.find('"', begin);
    if (close == std::string_view::npos) fail(Damage::UnclosedQuote);
    const std::string_view field = data_.substr(begin, close - begin);
    line_ += CountLineEnds(field);
    // Whatever stands between the closing quote and the next comma or line
    // end is not part of the field.
    pos_ = close + 1;
    while (pos_ < data_.size() && !EndsField(data_[pos_])) ++pos_;
    consumeDelimiter();
    return field;
  }

  const std::size_t begin = pos_;
  while (pos_ < data_.size() && !EndsField(data_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end > begin && IsBlank(data_[end - 1])) --end;
  consumeDelimiter();
  return data_.substr(begin, end - begin);
}

std::string RecordReader::readText() {
  std::string text;
  readText(text);
  return text;
}

void RecordReader::readText(std::string& text) {
  const int startLine = line_;
  const std::string_view raw = nextRawField();
  std::size_t badOffset = 0;
  if (!TryDecodeCp932(raw, text, badOffset)) {
    failAtLine(startLine + CountLineEnds(raw.substr(0, badOffset)), Damage::UnreadableCharacter);
  }
}

Currency RecordReader::readNumber() {
  skipBlanks();
  Currency value;
  if (detail::ReadPlainNumber(data_, pos_, value)) {
    consumeDelimiter();
    return value;
  }
  const int startLine = line_;
  const std::string_view raw = nextRawField();
  try {
    return ReadLeadingNumber(raw);
  } catch (const CurrencyOverflow&) {
    failAtLine(startLine, Damage::AmountTooLarge);
  }
}

// Built twice; where the processor has AVX2 the loader picks that build.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("default", "arch=x86-64-v3")))
#endif
int RecordReader::readPlainNumberLines(Currency* first, Currency* second, int count) {
  int done = 0;
#if defined(__SSE2__)
  // 64 bytes are classified at once and every line that ends inside them is
  // read from the masks, so the step from one line to the next is a few bit
  // operations. A line that does not end in the window starts the next one.
  // A window needs 16 bytes after it for the digit loads.
#if defined(__x86_64__)
  const bool shuffle = detail::HasDigitShuffle();
  const bool wide = detail::HasWideClassify();
#else
  const bool shuffle = false;
#endif
  while (done < count && data_.size() - pos_ >= 80) {
    const char* p = data_.data() + pos_;
#if defined(__x86_64__)
    const detail::ByteMasks m = wide ? detail::ClassifyBytes64Wide(p) : detail::ClassifyBytes64(p);
#else
    const detail::ByteMasks m = detail::ClassifyBytes64(p);
#endif
    const std::uint64_t notPlain = detail::NotPlain(m);
    // Line ends up to byte 62: a CR LF pair is then wholly in the window.
    const std::uint64_t ends = (m.returns | m.feeds) & ~(std::uint64_t{1} << 63);
    const std::uint64_t returnFeeds = m.returns & (m.feeds >> 1);
    int start = 0;
    bool declined = false;
    while (done < count && start < 63) {
      const std::uint64_t endsAfter = ends & (~std::uint64_t{0} << start);
      if (endsAfter == 0) break;
      const int end = std::countr_zero(endsAfter);
      const std::uint64_t line = ((std::uint64_t{1} << end) - 1) & ~((std::uint64_t{1} << start) - 1);
      const std::uint64_t commas = m.commas & line;
      if (!(((notPlain & line) == 0) & (commas != 0) & ((commas & (commas - 1)) == 0))) {
        declined = true;
        break;
      }
      const int comma = std::countr_zero(commas);
      const Currency a = detail::CheckedFieldValue(p, m, start, comma, shuffle);
      const Currency b = detail::CheckedFieldValue(p, m, comma + 1, end, shuffle);
      first[done] = a;
      second[done] = b;
      ++done;
      ++line_;
      start = end + 1 + static_cast<int>((returnFeeds >> end) & 1);
    }
    pos_ += static_cast<std::size_t>(start);
    if (declined || start == 0) break;
  }
#else
  (void)first;
  (void)second;
  (void)count;
#endif
  return done;
}

void RecordReader::fail(Damage damage) const { failAtLine(line_, damage); }

void RecordReader::failAtLine(int line, Damage damage) const {
  throw FileError(DamagedFileMessage(FileTitle(name_), line, damage));
}

}  // namespace tarvelo
