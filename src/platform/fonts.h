#pragma once
// The screens and pages name the Japanese system families ("ＭＳ 明朝",
// "ＭＳ Ｐゴシック", ...). They are mapped once at start-up to the IPA fonts,
// with Noto CJK as fallback, because fontconfig alone maps the proportional
// Mincho to a Gothic face.
#include <QFont>
#include <QString>

namespace tarvelo {

// The families the screens name.
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kPMincho = "ＭＳ Ｐ明朝";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// Puts the program's font set in use (see font_set.h), installs the family
// mappings and, when a QApplication exists, makes "ＭＳ Ｐゴシック" 9 pt the
// font of every control whose font is not designed.
void InstallFontSubstitutions();
// A font of one of the families above (or any other) at `pointSize` points.
QFont JapaneseFont(const QString& family, double pointSize, bool bold = false);
// The font of the controls whose font is not designed.
QFont ScreenFont(bool bold = false);
// The heading of a section: the screen font, bold and a fifth larger.
QFont HeadingFont();

}  // namespace tarvelo
