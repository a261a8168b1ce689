#include "platform/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitAssets() { Q_INIT_RESOURCE(assets); }

namespace tarvelo {

void EnsureResources() {
  static const bool done = (InitAssets(), true);
  (void)done;
}

}  // namespace tarvelo
