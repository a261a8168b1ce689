#pragma once
// Draws a laid-out printed page on a print surface, element by element in the
// page's order: a text is placed with CurrentX and CurrentY and printed.
#include "core/printed_page.h"
#include "platform/print_surface.h"

namespace tarvelo {

void DrawPrintedPage(PrintSurface& surface, const PrintedPage& page);

}  // namespace tarvelo
