/*
 * Visits the page's elements in order and forwards each alternative to the matching surface call;
 * strings pass through Utf8 before they reach the surface.
 */
#include "platform/printed_page_drawer.h"

#include "platform/utf8.h"

namespace tarvelo {

namespace {

struct ElementDrawer {
  PrintSurface& surface;

  void operator()(const PageFontName& font) const { surface.setFontName(Utf8(font.family)); }
  void operator()(const PageFontSize& size) const { surface.setFontSize(size.points); }
  void operator()(const PageDrawWidth& width) const { surface.setDrawWidth(width.pixels); }
  void operator()(const PageText& text) const {
    // Each text sets both coordinates itself, so the line advance made by print() never moves the
    // next text.
    surface.setCurrentX(text.x);
    surface.setCurrentY(text.y);
    surface.print(Utf8(text.text));
  }
  void operator()(const PageLine& l) const { surface.line(l.x1, l.y1, l.x2, l.y2); }
  void operator()(const PageRectangle& r) const { surface.rectangle(r.x1, r.y1, r.x2, r.y2); }
};

}  // namespace

void DrawPrintedPage(PrintSurface& surface, const PrintedPage& page) {
  for (const PageElement& element : page.elements()) std::visit(ElementDrawer{surface}, element);
}

}  // namespace tarvelo
