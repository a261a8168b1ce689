#pragma once
// The program keeps its texts as UTF-8; the controls take QString.
#include <QString>
#include <string>

namespace tarvelo {

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }
inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A whole number 0 or above in full-width digits ("１２"), as the captions of
// days and months show it.
inline QString FullWidthDigits(int number) {
  QString digits = QString::number(number);
  for (QChar& c : digits) c = QChar(0xFF10 + (c.unicode() - u'0'));
  return digits;
}

}  // namespace tarvelo
