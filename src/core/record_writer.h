#pragma once
// Writer of the record format: texts in double quotes without escaping,
// numbers in plain decimal (no trailing zeros, no exponent, "0.5" for values
// below one), fields separated by commas, every record ended by CR LF, texts
// encoded in CP932.
#include <string>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

class RecordWriter {
 public:
  // Throws EncodingError for text that holds a double quote (the format has
  // no escape for it), a line break (records are one line each) or a
  // character that CP932 cannot hold.
  void text(std::string_view utf8);
  void number(Currency value);
  // Two double quotes: an empty text, which readers take as 0 in a number field.
  void emptyText();
  void endRecord();

  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separator();
  std::string out_;
  bool recordStarted_ = false;
};

// The number encoding on its own: 1050, 1051.05, -300, 0, 0.5.
std::string EncodeNumber(Currency value);

// Throws EncodingError when `utf8` cannot be stored as a text field (double
// quote, line break or a character outside CP932).
void CheckStorableText(std::string_view utf8);

}  // namespace tarvelo
