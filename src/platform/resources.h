#pragma once
// The pictures compiled into the program (assets/assets.qrc). They live in a
// static library, whose resource registration the linker may drop unless it
// is called for; every window that shows a picture calls this first.
#include <QImage>
#include <QString>

namespace tarvelo {

void EnsureResources();

// A PNG picture compiled into the program (e.g. ":/tarvelo.png"), read by
// Qt's own PNG reader. Left to find the format itself, Qt looks through the
// image format plugins and loads some of them with their libraries, which
// costs every start several milliseconds and some memory.
QImage ResourceImage(const QString& path);

}  // namespace tarvelo
