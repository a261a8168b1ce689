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
    {"ＭＳ 明朝", "IPAMincho", "Noto Serif CJK JP"},
    {"ＭＳ Ｐ明朝", "IPAPMincho", "Noto Serif CJK JP"},
    {"ＭＳ ゴシック", "IPAGothic", "Noto Sans Mono CJK JP"},
    {"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"},
};

// Controls whose font is not designed use the usual Japanese screen font.
constexpr const char* kDefaultFamily = "ＭＳ Ｐゴシック";
constexpr double kDefaultPointSize = 9;
}  // namespace

void InstallFontSubstitutions() {
  UseProgramFontSet();
  for (const Mapping& m : kMappings) {
    QFont::removeSubstitutions(QString::fromUtf8(m.family));
    QFont::insertSubstitutions(QString::fromUtf8(m.family),
                               {QString::fromLatin1(m.firstChoice), QString::fromLatin1(m.fallback)});
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::setFont(JapaneseFont(QString::fromUtf8(kDefaultFamily), kDefaultPointSize));
}

QFont JapaneseFont(const QString& family, double pointSize) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  // Keep Qt from picking a Chinese face for kanji when the first choice lacks
  // a glyph.
  font.setStyleHint(family.contains(QString::fromUtf8("明朝")) ? QFont::Serif : QFont::SansSerif);
  return font;
}

}  // namespace tarvelo
