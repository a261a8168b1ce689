#include "platform/resources.h"

#include <QImageReader>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitAssets() { Q_INIT_RESOURCE(assets); }

namespace tarvelo {

void EnsureResources() {
  static const bool done = (InitAssets(), true);
  (void)done;
}

QImage ResourceImage(const QString& path) {
  EnsureResources();
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace tarvelo
