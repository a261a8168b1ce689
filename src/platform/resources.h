#pragma once
// The pictures compiled into the program (assets/assets.qrc). They live in a
// static library, whose resource registration the linker may drop unless it
// is called for; every window that shows a picture calls this first.
namespace tarvelo {

void EnsureResources();

}  // namespace tarvelo
