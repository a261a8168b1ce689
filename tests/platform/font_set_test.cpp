// The program's own font set: the faces it draws with, the Noto CJK faces for
// the signs they lack, and glyphs drawn as the whole system configuration
// would draw them.
#include "platform/font_set.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>

#include "platform/fonts.h"

namespace tarvelo {
namespace {

class FontSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ProgramFontSetInUse()) GTEST_SKIP() << "the fonts are not installed where Debian puts them, "
                                                "or a font configuration of the user's own is in force";
  }
};

TEST_F(FontSetTest, HoldsTheDesignedFacesAndOnlyTheJapaneseNotoFaces) {
  const QStringList families = QFontDatabase::families();
  const std::string shown = families.join(QStringLiteral(", ")).toStdString();
  for (const char* family : {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho", "Noto Sans CJK JP",
                             "Noto Sans Mono CJK JP", "Noto Serif CJK JP"})
    EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family << " missing from " << shown;
  for (const char* family : {"Noto Sans CJK SC", "Noto Serif CJK KR", "DejaVu Sans"})
    EXPECT_FALSE(families.contains(QString::fromLatin1(family))) << family << " in " << shown;
}

// The font of each run of `text` as laid out in "ＭＳ Ｐゴシック", and whether
// every glyph is a real one.
std::string FamiliesOf(const QString& text, bool& everyGlyphFound) {
  QTextLayout layout(text, JapaneseFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::string families;
  everyGlyphFound = true;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    families += (families.empty() ? "" : "+") + run.rawFont().familyName().toLower().toStdString();
    for (quint32 glyph : run.glyphIndexes()) everyGlyphFound = everyGlyphFound && glyph != 0;
  }
  return families;
}

TEST_F(FontSetTest, DrawsWithIpaAndTakesTheSignsItLacksFromNoto) {
  bool found = false;
  EXPECT_EQ(FamiliesOf(QString::fromUtf8("山田商店 1,500"), found), "ipapgothic");
  EXPECT_TRUE(found);
  // "∑" (0x8794 in CP932) is the one character of CP932 the IPA faces lack.
  EXPECT_EQ(FamiliesOf(QString::fromUtf8("∑"), found), "noto sans cjk jp");
  EXPECT_TRUE(found);
}

// What fontconfig decides for drawing a face in `config`, as text.
std::string RenderingOf(FcConfig* config, const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 12);
  if (bold) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return "no match";
  FcObjectSet* drawing = FcObjectSetBuild(FC_FAMILY, FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE, FC_AUTOHINT,
                                          FC_LCD_FILTER, FC_RGBA, FC_EMBOLDEN, FC_EMBEDDED_BITMAP, FC_MATRIX,
                                          nullptr);
  FcPattern* chosen = FcPatternFilter(match, drawing);
  FcChar8* unparsed = FcNameUnparse(chosen);
  const std::string text = reinterpret_cast<const char*>(unparsed);
  FcStrFree(unparsed);
  FcPatternDestroy(chosen);
  FcObjectSetDestroy(drawing);
  FcPatternDestroy(match);
  return text;
}

TEST_F(FontSetTest, DrawsGlyphsAsTheWholeSystemConfigurationWould) {
  FcConfig* system = FcInitLoadConfigAndFonts();
  ASSERT_NE(system, nullptr);
  for (const char* family : {"IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho", "Noto Sans CJK JP"}) {
    for (const bool bold : {false, true}) {
      SCOPED_TRACE(std::string(family) + (bold ? " bold" : ""));
      EXPECT_EQ(RenderingOf(nullptr, family, bold), RenderingOf(system, family, bold));
    }
  }
  FcConfigDestroy(system);
}

}  // namespace
}  // namespace tarvelo
