#include "core/fixed_field.h"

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
    if (characters == count) break;
    ++i;
    while (i < utf8.size() && IsContinuationByte(utf8[i])) ++i;
    ++characters;
  }
  return {i, characters};
}

}  // namespace

std::string RightAligned(std::string_view utf8, std::size_t width) {
  const Prefix prefix = FirstCharacters(utf8, width);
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

std::string NumberText(long long value) {
  return value < 0 ? std::to_string(value) : std::string(" ").append(std::to_string(value));
}

}  // namespace tarvelo
