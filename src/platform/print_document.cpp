#include "platform/print_document.h"

#include <memory>

namespace tarvelo {

bool PrintDocument(Dialogs& dialogs, const PrintSurfaceFactory& surfaces, const QString& documentName,
                   const std::function<void(PrintSurface&)>& drawPage) {
  std::unique_ptr<PrintSurface> surface = surfaces(documentName);
  drawPage(*surface);
  if (!surface->endDocument()) {
    QString text = QString::fromUtf8("印刷できませんでした。");
    if (!surface->errorText().isEmpty()) text += QLatin1Char('\n') + surface->errorText();
    dialogs.message(text, Buttons::Ok, Icon::Warning);
    return false;
  }
  if (!surface->resultMessage().isEmpty()) dialogs.message(surface->resultMessage());
  return true;
}

}  // namespace tarvelo
