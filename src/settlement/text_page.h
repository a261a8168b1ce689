#pragma once
// A page of text lines: sections of lines under headings, in a font whose
// half-width characters share one width and whose other characters take two,
// so that a table is a line of a label column and right-aligned figure
// columns. A window shows the lines in its text views as they are, and the
// same lines are printed on one page.
#include <string>
#include <string_view>
#include <vector>

#include "core/printed_page.h"

namespace tarvelo {

struct TextSection {
  std::string heading;
  std::vector<std::string> lines;
};

// `label` left in `labelPositions`, then each cell right-aligned in
// `cellPositions` (a wider cell is kept whole: a figure is never cut).
std::string TableLine(std::string_view label, std::size_t labelPositions, const std::vector<std::string>& cells,
                      std::size_t cellPositions);

// `words` after `lead`, separated by `separator`, broken into lines of at
// most `positions` printed positions (a word alone wider than that is kept
// whole); the lines after the first begin with blanks as wide as `lead`. At
// most `maxLines` lines: the words that do not fit are told as "ほかN件" at
// the end of the last.
std::vector<std::string> WrappedLines(std::string_view lead, const std::vector<std::string>& words,
                                      std::string_view separator, std::size_t positions, std::size_t maxLines);

// The widest line a page holds, in half-width positions.
inline constexpr std::size_t kTextPagePositions = 114;

// The page: `title` and `date` at the top, the sections one below the other,
// the footer at the foot. When the lines would run past the footer they are
// set smaller and closer, so the page is always one.
PrintedPage LayOutTextPage(const std::string& title, const std::string& date,
                           const std::vector<TextSection>& sections);

}  // namespace tarvelo
