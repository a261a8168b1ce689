/*
 * Pads and cuts UTF-8 text for fixed printed columns, measured either in code points or in
 * half-width print positions. FirstCharacters walks code points by skipping continuation bytes and
 * returns the byte length and the count of the kept start, which the two character-aligned
 * functions turn into text plus blanks. CharacterAt returns one character's width and where the
 * next one starts, and every position-counting function steps through the text with it.
 */
#include "core/fixed_field.h"

#include <algorithm>
#include <string>

namespace tarvelo {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the first `count` characters of `utf8` (all of it when shorter),
// and how many characters that is.
struct Prefix {
  std::size_t bytes;
  std::size_t characters;
};

Prefix FirstCharacters(std::string_view utf8, std::size_t count) {
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // The count is checked before a character is taken, so a count of 0 keeps nothing;
    // FirstCharacters("a漢b", 2) stops with 4 bytes (a plus the three bytes of 漢) and 2 characters.
    if (characters == count) break;
    ++i;
    while (i < utf8.size() && IsContinuationByte(utf8[i])) ++i;
    ++characters;
  }
  return {i, characters};
}

// The width of the character starting at utf8[i], and where the next begins.
struct Character {
  std::size_t positions;
  std::size_t next;
};

Character CharacterAt(std::string_view utf8, std::size_t i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  std::size_t next = i + 1;
  while (next < utf8.size() && IsContinuationByte(utf8[next])) ++next;
  if (lead < 0x80) return {1, next};
  // Half-width katakana U+FF61 .. U+FF9F are EF BD A1 .. EF BE 9F.
  if (lead == 0xEF && next - i == 3) {
    // EF BD A1 decodes to 0xF000 | 0xF40 | 0x21 = 0xFF61, so it takes one position.
    const unsigned codePoint = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                               (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
    if (codePoint >= 0xFF61 && codePoint <= 0xFF9F) return {1, next};
  }
  return {2, next};
}

}  // namespace

std::string RightAligned(std::string_view utf8, std::size_t width) {
  const Prefix prefix = FirstCharacters(utf8, width);
  // prefix.characters is never above width, so the subtraction cannot wrap: "abc" at width 5 gives
  // "  abc", and "abcdef" at width 3 gives "abc".
  std::string out(width - prefix.characters, ' ');
  out += utf8.substr(0, prefix.bytes);
  return out;
}

std::string LeftAligned(std::string_view utf8, std::size_t width) {
  const Prefix prefix = FirstCharacters(utf8, width);
  std::string out(utf8.substr(0, prefix.bytes));
  out.append(width - prefix.characters, ' ');
  return out;
}

std::size_t PrintedWidth(std::string_view utf8) {
  std::size_t positions = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Character c = CharacterAt(utf8, i);
    positions += c.positions;
    i = c.next;
  }
  return positions;
}

std::string_view FirstPositions(std::string_view utf8, std::size_t positions) {
  std::size_t used = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Character c = CharacterAt(utf8, i);
    // A character that would cross the limit ends the walk: "a漢" in 2 positions keeps only "a",
    // because 漢 would need positions 2 and 3.
    if (used + c.positions > positions) break;
    used += c.positions;
    i = c.next;
  }
  return utf8.substr(0, i);
}

std::string LeftInPositions(std::string_view utf8, std::size_t positions) {
  std::string out(utf8);
  // The min keeps the blank count at zero for a text already wider than `positions`, instead of
  // letting the unsigned subtraction wrap.
  out.append(positions - std::min(PrintedWidth(utf8), positions), ' ');
  return out;
}

std::string RightInPositions(std::string_view utf8, std::size_t positions) {
  std::string out(positions - std::min(PrintedWidth(utf8), positions), ' ');
  out += utf8;
  return out;
}

std::string NumberText(long long value) {
  // Zero counts as non-negative and becomes " 0".
  return value < 0 ? std::to_string(value) : std::string(" ").append(std::to_string(value));
}

}  // namespace tarvelo
