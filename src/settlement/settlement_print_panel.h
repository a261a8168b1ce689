#pragma once
// Draws the operations of a printed page on a print surface.
#include <vector>

#include "platform/print_surface.h"
#include "settlement/statement_page_lines.h"

namespace tarvelo {

void DrawPageOps(PrintSurface& surface, const std::vector<PageOp>& ops);

}  // namespace tarvelo
