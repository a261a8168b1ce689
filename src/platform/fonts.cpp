#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>

#include "platform/font_set.h"

namespace tarvelo {

namespace {
struct Mapping {
  const char* family;      // the name the screens and pages use
  const char* firstChoice; // the IPA face of the same design
  const char* fallback;    // Noto CJK face of the same style
};

// Mincho stays Mincho and the proportional faces stay proportional: the
// printed columns rely on IPAMincho giving every half-width character one width.
constexpr Mapping kMappings[] = {
    {kMincho, "IPAMincho", "Noto Serif CJK JP"},
    {kPMincho, "IPAPMincho", "Noto Serif CJK JP"},
    {kGothic, "IPAGothic", "Noto Sans Mono CJK JP"},
    {kPGothic, "IPAPGothic", "Noto Sans CJK JP"},
};

// Controls whose font is not designed use the usual Japanese screen font.
constexpr const char* kScreenFamily = kPGothic;
constexpr double kScreenPointSize = 9;
}  // namespace

void InstallFontSubstitutions() {
  UseProgramFontSet();
  for (const Mapping& m : kMappings) {
    QFont::removeSubstitutions(QString::fromUtf8(m.family));
    QFont::insertSubstitutions(QString::fromUtf8(m.family),
                               {QString::fromLatin1(m.firstChoice), QString::fromLatin1(m.fallback)});
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::setFont(ScreenFont());
}

QFont JapaneseFont(const QString& family, double pointSize, bool bold) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  if (bold) font.setBold(true);
  // Keep Qt from picking a Chinese face for kanji when the first choice lacks
  // a glyph.
  font.setStyleHint(family.contains(QString::fromUtf8("明朝")) ? QFont::Serif : QFont::SansSerif);
  return font;
}

QFont ScreenFont(bool bold) { return JapaneseFont(QString::fromUtf8(kScreenFamily), kScreenPointSize, bold); }

QFont HeadingFont() { return JapaneseFont(QString::fromUtf8(kScreenFamily), kScreenPointSize * 1.2, true); }

}  // namespace tarvelo
