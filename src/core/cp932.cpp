#include "core/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/error.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// One converter per thread (ICU converters are not shareable), opened on
// first use and reset before every conversion.
UConverter* Converter() {
  thread_local const std::unique_ptr<UConverter, ConverterCloser> converter = [] {
    UErrorCode status = U_ZERO_ERROR;
    // "windows-31j" is Microsoft's code page 932: 0x5C is '\', 0x7E is '~'
    // and 0x8160 is U+FF5E. ICU's "cp932" and "Shift_JIS" map these differently.
    UConverter* c = ucnv_open("windows-31j", &status);
    ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
      if (c) ucnv_close(c);
      throw EncodingError(ConverterMissing(u_errorName(status)));
    }
    return std::unique_ptr<UConverter, ConverterCloser>(c);
  }();
  ucnv_reset(converter.get());
  return converter.get();
}

// Printable ASCII is the same in CP932 and UTF-8 (ICU's table swaps a few
// control characters, so those take the converter's way).
bool IsPrintableAscii(std::string_view s) {
  for (char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// Characters that input methods produce in their JIS form, replaced by the
// CP932 character that looks the same.
UChar Cp932Counterpart(UChar c) {
  switch (c) {
    case 0x301C: return 0xFF5E;  // 〜 -> ～ (0x8160)
    case 0x2212: return 0xFF0D;  // − -> － (0x817C)
    case 0x2016: return 0x2225;  // ‖ -> ∥ (0x8161)
    case 0x00A2: return 0xFFE0;  // ¢ -> ￠ (0x8191)
    case 0x00A3: return 0xFFE1;  // £ -> ￡ (0x8192)
    case 0x00AC: return 0xFFE2;  // ¬ -> ￢ (0x81CA)
    default: return c;
  }
}

std::string Utf16ToUtf8(const UChar* text, int32_t length) {
  std::string out(static_cast<std::size_t>(length) * 3, '\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t written = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, text, length, &status);
  out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(written) : 0);
  return out;
}

// Why a text cannot be stored, or nullopt when it can; `out` gets the bytes.
// Some characters have two codes in CP932: the NEC row 13 copies of
// mathematical signs (0x8790 "≒" beside 0x81E0) and the IBM extension
// kanji and signs (0xED40.., 0xFA40..). Decoding loses which code a file
// used, and encoding picks one, so a name read from a file written
// elsewhere would change its bytes at the next save. The texts read with
// such codes are remembered with their bytes and written back the same way.
class OriginalSpellings {
 public:
  static OriginalSpellings& instance() {
    static OriginalSpellings spellings;
    return spellings;
  }
  // Lead bytes of the rows that hold such second codes (as a lead byte only:
  // the same values are common trail bytes of ordinary kanji).
  static bool IsSecondCodeLead(unsigned char b) { return b == 0x87 || b == 0xED || b == 0xEE || b >= 0xFA; }
  void remember(const std::string& text, std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    bytes_.insert_or_assign(text, std::string(bytes));
  }
  bool find(std::string_view text, std::string& bytes) const {
    const std::lock_guard lock(mutex_);
    const auto it = bytes_.find(std::string(text));
    if (it == bytes_.end()) return false;
    bytes = it->second;
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::string> bytes_;
};

std::optional<std::string> TryEncode(std::string_view utf8, std::string& out) {
  if (IsPrintableAscii(utf8)) {
    out.assign(utf8);
    return std::nullopt;
  }
  if (OriginalSpellings::instance().find(utf8, out)) return std::nullopt;
  std::u16string utf16(utf8.size(), u'\0');  // never more units than bytes
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = 0;
  u_strFromUTF8(reinterpret_cast<UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), &units,
                utf8.data(), static_cast<int32_t>(utf8.size()), &status);
  if (U_FAILURE(status)) return UnstorableText({}, Unstorable::BrokenText);
  utf16.resize(static_cast<std::size_t>(units));
  for (char16_t& c : utf16) c = Cp932Counterpart(c);

  UConverter* converter = Converter();
  out.assign(utf16.size() * 2, '\0');  // at most two bytes per UTF-16 unit
  char* target = out.data();
  const UChar* source = reinterpret_cast<const UChar*>(utf16.data());
  const UChar* sourceEnd = source + utf16.size();
  ucnv_fromUnicode(converter, &target, out.data() + out.size(), &source, sourceEnd, nullptr, true, &status);
  if (U_FAILURE(status)) {
    UChar bad[4];
    int8_t badLength = 4;
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidUChars(converter, bad, &badLength, &ignored);
    const std::string character = Utf16ToUtf8(bad, badLength);
    return UnstorableText(std::string(utf8), Unstorable::Character, character);
  }
  out.resize(static_cast<std::size_t>(target - out.data()));
  return std::nullopt;
}

// Decoding goes through a table of every CP932 character that the build
// wrote from the converter (scripts/cp932_table): a month file holds
// thousands of short texts, one converter call per text costs far more than
// the lookups, and opening the converter at all loads more than a megabyte
// of its data and code. Each entry holds the character's UTF-8 bytes, so a
// text is decoded by copying them.
namespace decode_table {
#include "cp932_decode_table.inc"
}  // namespace decode_table

struct DecodeTable {
  // An entry: the UTF-8 bytes of the character in the low three bytes, in
  // order, and their count in the high byte; or kInvalid, or kLead.
  using Entry = std::uint32_t;
  static constexpr Entry kInvalid = 0;
  static constexpr Entry kLead = 0xFF000000u;
  static int Length(Entry e) { return static_cast<int>(e >> 24); }

  // The entry of a single byte.
  static Entry single(unsigned char b) { return decode_table::kCp932Single[b]; }
  // The entry of a lead and a trail byte; kInvalid when they make no character.
  static Entry pair(unsigned char lead, unsigned char trail) {
    return decode_table::kCp932Pairs[decode_table::kCp932RowOf[lead]][trail];
  }
};

}  // namespace

bool TryDecodeCp932(std::string_view bytes, std::string& out, std::size_t& badOffset) {
  static_assert(std::endian::native == std::endian::little);
  if (IsPrintableAscii(bytes)) {
    out.assign(bytes);
    return true;
  }
  // Every byte gives at most three bytes of UTF-8; one more lets each
  // character be stored as four bytes at once.
  out.resize(bytes.size() * 3 + 1);
  char* const begin = out.data();
  char* target = begin;
  bool mayHoldSecondCodes = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    DecodeTable::Entry e = DecodeTable::single(b);
    if (e == DecodeTable::kLead) {
      e = i + 1 < bytes.size() ? DecodeTable::pair(b, static_cast<unsigned char>(bytes[i + 1])) : DecodeTable::kInvalid;
      if (e != DecodeTable::kInvalid) ++i;
      mayHoldSecondCodes |= OriginalSpellings::IsSecondCodeLead(b);
    }
    if (e == DecodeTable::kInvalid) {
      badOffset = i;
      out.clear();
      return false;
    }
    std::memcpy(target, &e, 4);  // little-endian: the UTF-8 bytes come first
    target += DecodeTable::Length(e);
  }
  out.resize(static_cast<std::size_t>(target - begin));
  if (mayHoldSecondCodes) {
    std::string again;
    if (!TryEncode(out, again) && again != bytes) OriginalSpellings::instance().remember(out, bytes);
  }
  return true;
}

std::string DecodeCp932(std::string_view bytes) {
  std::string out;
  std::size_t badOffset = 0;
  if (!TryDecodeCp932(bytes, out, badOffset)) {
    throw EncodingError(UnreadableText());
  }
  return out;
}

std::string EncodeCp932(std::string_view utf8) {
  std::string out;
  if (auto problem = TryEncode(utf8, out)) throw EncodingError(*problem);
  return out;
}

bool IsCp932Encodable(std::string_view utf8) {
  std::string out;
  return !TryEncode(utf8, out).has_value();
}

}  // namespace tarvelo
