#include "platform/print_document.h"

#include <memory>

#include "core/messages.h"

namespace tarvelo {

bool PrintDocument(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const QString& documentName,
                   const std::function<void(PrintSurface&)>& drawPage) {
  std::unique_ptr<PrintSurface> surface = surfaces(documentName);
  drawPage(*surface);
  if (!surface->endDocument()) {
    // The surface tells what failed; a surface that cannot say leaves the
    // general message.
    const QString text = surface->errorText().isEmpty()
                             ? QString::fromStdString(PrintFailed(PrintFailure::CannotFinish))
                             : surface->errorText();
    dialogs.message(text, Buttons::Ok, Icon::Warning);
    return false;
  }
  if (!surface->resultMessage().isEmpty()) dialogs.message(surface->resultMessage());
  return true;
}

}  // namespace tarvelo
