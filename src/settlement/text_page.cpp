#include "settlement/text_page.h"

#include <algorithm>

#include "core/fixed_field.h"

namespace tarvelo {

namespace {

// Places in twips and sizes in points. A line of body text is 9 points (180
// twips) high and follows the one above 230 twips lower; a half-width
// character is half the size wide (90 twips), so 114 positions from the left
// margin end inside the page's 11,000.
constexpr double kLeft = 600;
constexpr double kHeadingLeft = 550;
constexpr double kRight = 11000;
constexpr double kTitleSize = 16, kTitleX = 600, kTitleY = 150;
constexpr double kDateSize = 10, kDateX = 9500, kDateY = 300;
constexpr double kTopRuleY = 650;
constexpr double kBodyTop = 850;
constexpr double kHeadingSize = 11, kHeadingStep = 330;
constexpr double kBodySize = 9, kBodyStep = 230;
constexpr double kSectionGap = 200;
constexpr double kFooterRuleY = 15800;
constexpr double kFooterSize = 6, kFooterX = 7860, kFooterY = 15820;
constexpr double kBodyBottom = 15700;

}  // namespace

std::string TableLine(std::string_view label, std::size_t labelPositions, const std::vector<std::string>& cells,
                      std::size_t cellPositions) {
  std::string line = LeftInPositions(label, labelPositions);
  for (const std::string& cell : cells) line += RightInPositions(cell, cellPositions);
  // Blanks at the end show nothing and would only widen a copied table.
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::vector<std::string> WrappedLines(std::string_view lead, const std::vector<std::string>& words,
                                      std::string_view separator, std::size_t positions, std::size_t maxLines) {
  const std::string indent(PrintedWidth(lead), ' ');
  std::vector<std::string> lines{std::string(lead)};
  bool lineEmpty = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string piece = (i + 1 < words.size() ? words[i] + std::string(separator) : words[i]);
    if (!lineEmpty && PrintedWidth(lines.back()) + PrintedWidth(piece) > positions) {
      if (lines.size() == maxLines) {
        lines.back() += "ほか" + std::to_string(words.size() - i) + "件";
        return lines;
      }
      lines.push_back(indent);
    }
    lines.back() += piece;
    lineEmpty = false;
  }
  return lines;
}

PrintedPage LayOutTextPage(const std::string& title, const std::string& date,
                           const std::vector<TextSection>& sections) {
  // The height the sections take at the designed sizes; more than the page
  // holds sets them smaller in proportion.
  double needed = 0;
  for (const TextSection& s : sections)
    needed += kHeadingStep + kBodyStep * static_cast<double>(s.lines.size()) + kSectionGap;
  const double scale = std::min(1.0, (kBodyBottom - kBodyTop) / needed);

  PrintedPage page;
  page.setFontName(kPrintedPageFont);
  page.setFontSize(kTitleSize);
  page.text(kTitleX, kTitleY, title);
  page.setFontSize(kDateSize);
  page.text(kDateX, kDateY, date);

  double y = kBodyTop;
  for (const TextSection& s : sections) {
    page.setFontSize(kHeadingSize * scale);
    page.text(kHeadingLeft, y, s.heading);
    y += kHeadingStep * scale;
    page.setFontSize(kBodySize * scale);
    for (const std::string& line : s.lines) {
      if (!line.empty()) page.text(kLeft, y, line);
      y += kBodyStep * scale;
    }
    y += kSectionGap * scale;
  }
  page.setFontSize(kFooterSize);
  page.text(kFooterX, kFooterY, kPrintedPageFooter);

  page.setDrawWidth(2);
  page.line(kHeadingLeft, kTopRuleY, kRight, kTopRuleY);
  page.line(kHeadingLeft, kFooterRuleY, kRight, kFooterRuleY);
  page.setDrawWidth(1);
  return page;
}

}  // namespace tarvelo
