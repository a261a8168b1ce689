/*
 * Replays a recorded list of page operations on a print surface, one surface call for each
 * operation, in list order.
 */
#include "settlement/settlement_print_panel.h"

namespace tarvelo {

void DrawPageOps(PrintSurface& surface, const std::vector<PageOp>& ops) {
  for (const PageOp& op : ops) {
    switch (op.kind) {
      // Font, position and width operations set state for the Print and Line operations after
      // them, so the order of the list matters.
      case PageOp::Kind::FontName: surface.setFontName(QString::fromStdString(op.text)); break;
      case PageOp::Kind::FontSize: surface.setFontSize(op.value); break;
      case PageOp::Kind::CurrentX: surface.setCurrentX(op.value); break;
      case PageOp::Kind::CurrentY: surface.setCurrentY(op.value); break;
      case PageOp::Kind::Print: surface.print(QString::fromStdString(op.text)); break;
      case PageOp::Kind::DrawWidth: surface.setDrawWidth(static_cast<int>(op.value)); break;
      case PageOp::Kind::Line: surface.line(op.x1, op.y1, op.x2, op.y2); break;
    }
  }
}

}  // namespace tarvelo
