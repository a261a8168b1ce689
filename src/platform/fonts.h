#pragma once
// The screens and pages name the Japanese system families ("ＭＳ 明朝",
// "ＭＳ Ｐゴシック", ...). They are mapped once at start-up to the IPA fonts,
// with Noto CJK as fallback, because fontconfig alone maps the proportional
// Mincho to a Gothic face.
#include <QFont>
#include <QString>

namespace tarvelo {

void InstallFontSubstitutions();
QFont JapaneseFont(const QString& family, double pointSize);

}  // namespace tarvelo
