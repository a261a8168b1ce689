#pragma once
// Typed figures in their half-width form. A Japanese input method types
// digits, signs and blanks full-width; every box that reads a typed number
// passes its text through here first and then applies its own rule (which
// signs, separators and decimals it takes).
#include <string>
#include <string_view>

namespace tarvelo {

// `utf8` with the full-width digits ０ .. ９ (U+FF10 .. U+FF19), comma ，
// (U+FF0C), minus － (U+FF0D) and point ． (U+FF0E), the minus sign − (U+2212)
// and the ideographic blank (U+3000) replaced by their ASCII forms; every
// other character is left as it is.
std::string HalfWidthFigures(std::string_view utf8);

}  // namespace tarvelo
