#pragma once
// The program keeps its texts as UTF-8; the controls take QString.
#include <QString>
#include <string>

namespace tarvelo {

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }
inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace tarvelo
