#pragma once
// A printed page as what is drawn on it, in drawing order: font changes, texts
// at their places, rules and frames with the line width in force. Places are
// twips from the top left of the printable area, font sizes points. The
// layout of each printed page builds one without knowing where it goes;
// platform/ draws it on a print surface, the printer's or a PDF copy's.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarvelo {

// The font of the printed pages. Its half-width characters share one width,
// so the blank-padded amounts line up in columns.
inline constexpr const char* kPrintedPageFont = "ＭＳ 明朝";
// The line at the foot of every printed page.
inline constexpr const char* kPrintedPageFooter = "Printed by Tarvelo V7.1.0.2";

struct PageFontName {
  std::string family;
};
struct PageFontSize {
  double points = 0;
};
// The width of the lines and frames drawn after it, in printer pixels.
struct PageDrawWidth {
  int pixels = 1;
};
// One line of text with its top left at (x, y).
struct PageText {
  double x = 0, y = 0;
  std::string text;
};
struct PageLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// An outline between two opposite corners.
struct PageRectangle {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

using PageElement = std::variant<PageFontName, PageFontSize, PageDrawWidth, PageText, PageLine, PageRectangle>;

class PrintedPage {
 public:
  void setFontName(std::string family) { elements_.emplace_back(PageFontName{std::move(family)}); }
  void setFontSize(double points) { elements_.emplace_back(PageFontSize{points}); }
  void setDrawWidth(int pixels) { elements_.emplace_back(PageDrawWidth{pixels}); }
  void text(double x, double y, std::string text) { elements_.emplace_back(PageText{x, y, std::move(text)}); }
  void line(double x1, double y1, double x2, double y2) { elements_.emplace_back(PageLine{x1, y1, x2, y2}); }
  void rectangle(double x1, double y1, double x2, double y2) {
    elements_.emplace_back(PageRectangle{x1, y1, x2, y2});
  }

  const std::vector<PageElement>& elements() const { return elements_; }

 private:
  std::vector<PageElement> elements_;
};

}  // namespace tarvelo
