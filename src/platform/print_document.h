#pragma once
// Prints one document the way every printed page of the program does: a
// surface from the factory, the page drawn on it, the document ended, and the
// outcome told to the user (a failure in one warning; where the page went, such
// as the PDF written when no printer is installed).
#include <QString>
#include <functional>

#include "platform/dialogs.h"
#include "platform/print_surface.h"

namespace tarvelo {

// Returns true when the page was output.
bool PrintDocument(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const QString& documentName,
                   const std::function<void(PrintSurface&)>& drawPage);

}  // namespace tarvelo
