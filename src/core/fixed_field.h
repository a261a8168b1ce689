#pragma once
// Fixed-width fields for the printed columns. Width is counted in characters
// (code points); the printed font gives every half-width character one width.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo {

// Padded with blanks on the left to exactly `width`, or cut to its leftmost
// `width` characters.
std::string RightAligned(std::string_view utf8, std::size_t width);
// Padded with blanks on the right to exactly `width`, or cut to its leftmost
// `width` characters.
std::string LeftAligned(std::string_view utf8, std::size_t width);

// Printed width in half-width positions: a character that CP932 holds in one
// byte (ASCII, half-width katakana) takes one position, any other character
// two, as the fixed-pitch printed font draws them.
std::size_t PrintedWidth(std::string_view utf8);
// The longest start of `utf8` whose printed width is at most `positions`; a
// character that would only half fit is left out.
std::string_view FirstPositions(std::string_view utf8, std::size_t positions);

// Padded with blanks on the right (LeftInPositions) or the left
// (RightInPositions) to `positions` printed positions; a text wider than that
// is kept whole, never cut.
std::string LeftInPositions(std::string_view utf8, std::size_t positions);
std::string RightInPositions(std::string_view utf8, std::size_t positions);

// Text of a number as the files and labels show it: a non-negative number
// gets one leading blank ("5" -> " 5"), a negative one its minus sign.
std::string NumberText(long long value);

}  // namespace tarvelo
