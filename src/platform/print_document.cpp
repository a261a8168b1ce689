/*
 * Runs one document through a surface from the factory: drawPage draws on it, endDocument ends it,
 * and the result becomes a PrintOutcome, which PrintDocument turns into a dialog.
 */
#include "platform/print_document.h"

#include <memory>

#include "core/messages.h"

namespace tarvelo {

PrintOutcome OutputDocument(const PrintSurfaceFactory& surfaces, const QString& documentName,
                            const std::function<void(PrintSurface&)>& drawPage) {
  std::unique_ptr<PrintSurface> surface = surfaces(documentName);
  drawPage(*surface);
  // Only endDocument reports an outcome, so a failure while drawing shows up here.
  if (!surface->endDocument()) {
    // The surface tells what failed; a surface that cannot say leaves the
    // general message.
    const QString text = surface->errorText().isEmpty()
                             ? QString::fromStdString(PrintFailed(PrintFailure::CannotFinish))
                             : surface->errorText();
    return {false, text};
  }
  return {true, surface->resultMessage()};
}

bool PrintDocument(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const QString& documentName,
                   const std::function<void(PrintSurface&)>& drawPage) {
  const PrintOutcome outcome = OutputDocument(surfaces, documentName, drawPage);
  // A failure becomes a warning with an OK button; a success shows a message only when the surface
  // gave one, such as where a PDF was written.
  if (!outcome.printed)
    dialogs.message(outcome.message, Buttons::Ok, Icon::Warning);
  else if (!outcome.message.isEmpty())
    dialogs.message(outcome.message);
  return outcome.printed;
}

}  // namespace tarvelo
