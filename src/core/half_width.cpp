#include "core/half_width.h"

namespace tarvelo {

namespace {

// The ASCII form of the three-byte UTF-8 character `a b c`, or 0 when it has
// none here.
char AsciiOf(unsigned char a, unsigned char b, unsigned char c) {
  // U+FF0C .. U+FF19 are EF BC 8C .. EF BC 99.
  if (a == 0xEF && b == 0xBC) {
    if (c >= 0x90 && c <= 0x99) return static_cast<char>('0' + (c - 0x90));
    if (c == 0x8C) return ',';
    if (c == 0x8D) return '-';
    if (c == 0x8E) return '.';
  }
  if (a == 0xE2 && b == 0x88 && c == 0x92) return '-';  // U+2212
  if (a == 0xE3 && b == 0x80 && c == 0x80) return ' ';  // U+3000
  return 0;
}

}  // namespace

std::string HalfWidthFigures(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    if (i + 2 < utf8.size()) {
      const char ascii = AsciiOf(static_cast<unsigned char>(utf8[i]), static_cast<unsigned char>(utf8[i + 1]),
                                 static_cast<unsigned char>(utf8[i + 2]));
      if (ascii != 0) {
        out += ascii;
        i += 3;
        continue;
      }
    }
    out += utf8[i++];
  }
  return out;
}

}  // namespace tarvelo
