/*
 * Reads and checks the invoice issuer's registration number and the invoice content text, and
 * stores both in one record of a CP932 file. ReadRegistrationNumber turns a typed number into the
 * stored form "T" followed by 13 digits and judges its check digit. InvoiceSettingsFromBytes
 * replaces every read failure with one damaged-file message and re-checks both fields, so settings
 * it returns have an empty or well-formed number and an acceptable content. ReadInvoiceSettings
 * returns defaults, with `problem` set whenever the file cannot be used.
 */
#include "ledger/invoice_settings.h"

#include <array>

#include "core/error.h"
#include "core/file_io.h"
#include "core/half_width.h"
#include "core/messages.h"
#include "core/record_reader.h"
#include "core/record_writer.h"

namespace tarvelo {

namespace {

// What an input method types for the letter and for a hyphen beyond what the
// half-width reading of figures already turns into ASCII (the full-width
// hyphen-minus U+FF0D and the minus sign U+2212): the hyphens and dashes
// U+2010 .. U+2015, the long sound marks U+30FC and U+FF70.
constexpr std::array<std::string_view, 2> kLetterT = {"Ｔ", "ｔ"};
// Each of these becomes "-", which the number reader accepts only between two digits.
constexpr std::array<std::string_view, 8> kDashes = {"\u2010", "\u2011", "\u2012", "\u2013",
                                                     "\u2014", "\u2015", "\u30FC", "\uFF70"};

// `text` with every `from` replaced by `to`, built anew rather than edited in
// place.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  // Searches resume after the last replacement, so text inserted by `to` is never searched again.
  for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
    out.append(text.substr(at, found - at));
    out.append(to);
  }
  out.append(text.substr(at));
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// Checks only the shape: 'T' and 13 digits. The check digit is not recomputed here.
bool IsStoredNumber(std::string_view number) {
  if (number.size() != 14 || number[0] != 'T') return false;
  for (const char c : number.substr(1))
    if (!IsDigit(c)) return false;
  return true;
}

}  // namespace

// Digits are weighted 1, 2, 1, 2… from the right. "000000000001" sums to 1, giving 9 − 1 = 8. A
// sum divisible by 9 gives 9, so the result is always 1 to 9.
int RegistrationCheckDigit(std::string_view twelveDigits) {
  int sum = 0;
  int n = 1;
  for (auto it = twelveDigits.rbegin(); it != twelveDigits.rend(); ++it, ++n) sum += (*it - '0') * (n % 2 ? 1 : 2);
  return 9 - sum % 9;
}

TypedRegNo ReadRegistrationNumber(std::string_view typed) {
  std::string text = HalfWidthFigures(typed);
  for (const std::string_view t : kLetterT) text = ReplaceAll(text, t, "T");
  for (const std::string_view dash : kDashes) text = ReplaceAll(text, dash, "-");

  // The letter first, then digits; a hyphen only ever between two digits.
  bool letter = false;
  std::string digits;
  char previous = 0;  // the last character that is not a blank
  // Blanks are skipped anywhere. The letter counts only before any other character, and "t" is
  // accepted too.
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    if ((c == 'T' || c == 't') && previous == 0) {
      letter = true;
    } else if (IsDigit(c)) {
      digits += c;
    } else if (c != '-' || !IsDigit(previous)) {
      return {RegNoForm::Malformed, {}};
    }
    previous = c;
  }
  // Text that is nothing but blanks is empty, not malformed.
  if (previous == 0) return {RegNoForm::Empty, {}};
  // A trailing hyphen is refused here, because the loop cannot see what follows it.
  if (!letter || digits.size() != 13 || previous == '-') return {RegNoForm::Malformed, {}};
  const bool checks = digits[0] - '0' == RegistrationCheckDigit(std::string_view(digits).substr(1));
  // The first digit is the check digit of the other twelve. The normalized number is returned even
  // when the check fails.
  return {checks ? RegNoForm::Valid : RegNoForm::WrongCheckDigit, "T" + digits};
}

std::string InvoiceContentProblem(std::string_view content) {
  // Blank-only content is refused before its length or encoding is checked.
  if (HalfWidthFigures(content).find_first_not_of(" \t") == std::string::npos)
    return InvoiceContentRefused(InvoiceContentFault::Empty);
  if (CharacterCount(content) > kInvoiceContentMaxChars) return InvoiceContentRefused(InvoiceContentFault::TooLong);
  try {
    CheckStorableText(content);
  } catch (const EncodingError& e) {
    // The encoding error's own message becomes the problem shown.
    return e.what();
  }
  return {};
}

std::string EncodeInvoiceSettings(const InvoiceSettings& settings) {
  RecordWriter out;
  out.text(settings.RegNo);
  out.text(settings.Content);
  out.endRecord();
  return out.take();
}

InvoiceSettings InvoiceSettingsFromBytes(std::string_view bytes) {
  InvoiceSettings settings;
  try {
    // The record must hold exactly two texts. Any error from the reader is replaced by the one
    // damaged-file message.
    RecordReader in(bytes, FileTitle(kInvoiceSettingsFileName));
    settings.RegNo = in.readText();
    settings.Content = in.readText();
    if (!in.atEnd()) throw FileError(InvoiceSettingsDamaged());
  } catch (const FileError&) {
    throw FileError(InvoiceSettingsDamaged());
  }
  // An empty number is allowed, but content must pass the same checks as typed content.
  if ((!settings.RegNo.empty() && !IsStoredNumber(settings.RegNo)) || !InvoiceContentProblem(settings.Content).empty())
    throw FileError(InvoiceSettingsDamaged());
  return settings;
}

InvoiceSettings ReadInvoiceSettings(const std::string& dataDir) {
  InvoiceSettings settings;
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(FindFileIgnoringCase(dataDir, kInvoiceSettingsFileName));
  } catch (const FileError& e) {
    settings.problem = InvoiceSettingsUnread(e.what());
    return settings;
  }
  // A missing file gives the defaults with no problem set.
  if (!bytes) return settings;
  try {
    return InvoiceSettingsFromBytes(*bytes);
  } catch (const FileError& e) {
    settings.problem = e.what();
  }
  return settings;
}

void WriteInvoiceSettings(const std::string& dataDir, const InvoiceSettings& settings) {
  WriteWholeFile(FindFileIgnoringCase(dataDir, kInvoiceSettingsFileName), EncodeInvoiceSettings(settings));
}

}  // namespace tarvelo
