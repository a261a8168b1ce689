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

// What became of a document, not yet told: whether the page was output, and
// the text for the user: why it was not, or where it went (empty when there
// is nothing to say).
struct PrintOutcome {
  bool printed = false;
  QString message;
};

// Outputs the document without telling the user; for a caller that has more
// to do and to say when it fails.
PrintOutcome OutputDocument(const PrintSurfaceFactory& surfaces, const QString& documentName,
                            const std::function<void(PrintSurface&)>& drawPage);

// Outputs the document and tells the outcome. Returns true when the page was
// output.
bool PrintDocument(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const QString& documentName,
                   const std::function<void(PrintSurface&)>& drawPage);

}  // namespace tarvelo
