#pragma once
// CP932 (Windows Shift_JIS) at the file boundary. Inside the program all text
// is UTF-8. Conversion uses ICU's "windows-31j" converter with stop-on-error
// callbacks, so nothing is ever replaced silently.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo {

// Throws EncodingError (naming the offending byte offset) on bytes that are
// not CP932.
std::string DecodeCp932(std::string_view bytes);

// The same without throwing: false when the bytes are not CP932, with
// `badOffset` set to the offset of the first byte that cannot be read.
bool TryDecodeCp932(std::string_view bytes, std::string& out, std::size_t& badOffset);

// Characters that Japanese input methods type in their JIS form are stored as
// their CP932 counterparts (U+301C -> 0x8160, U+2212 -> 0x817C, U+2016 ->
// 0x8161, U+00A2/U+00A3/U+00AC -> 0x8191/0x8192/0x81CA). Any other character
// CP932 cannot hold throws EncodingError with a message naming the text.
std::string EncodeCp932(std::string_view utf8);

// True when EncodeCp932 would accept the text.
bool IsCp932Encodable(std::string_view utf8);

}  // namespace tarvelo
