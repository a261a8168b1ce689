#include "platform/font_set.h"

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace tarvelo {

namespace {

// Where Debian puts the faces the screens and pages are drawn with, and the
// Noto CJK faces that give the few signs the IPA faces lack (such as "∑").
constexpr const char* kIpaGothicFolder = "/usr/share/fonts/opentype/ipafont-gothic";
constexpr const char* kIpaMinchoFolder = "/usr/share/fonts/opentype/ipafont-mincho";
constexpr const char* kNotoCjkFolder = "/usr/share/fonts/opentype/noto";
constexpr const char* kSystemRules = "/etc/fonts/conf.d";
constexpr const char* kIpaFamilies[] = {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"};
// Of the Noto CJK faces only the Japanese ones are taken: each file holds the
// faces of five languages, and every face in the set is sorted whenever a
// family's fallbacks are looked up.
constexpr const char* kNotoFamilies[] = {"Noto Sans CJK JP", "Noto Sans Mono CJK JP", "Noto Serif CJK JP"};

bool g_inUse = false;

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// Someone chose fonts for this account or this process: their whole
// configuration is used as it stands.
bool PersonalFontConfiguration() {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH")) return true;
  const QString home = QDir::homePath();
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty()) configHome = home + QStringLiteral("/.config");
  return QFileInfo::exists(configHome + QStringLiteral("/fontconfig")) ||
         QFileInfo::exists(home + QStringLiteral("/.fonts.conf"));
}

// The system's rules for how glyphs are drawn (hinting, smoothing, the LCD
// filter) and for the bold and slanted faces made from a regular one, so
// that text looks as it does with the whole configuration.
QStringList RenderingRules() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(kSystemRules, ec)) {
    const std::string name = entry.path().filename().string();
    const bool drawing = name.size() > 8 && (name.starts_with("10-") || name.starts_with("11-")) &&
                         name.ends_with(".conf");
    if (drawing || name == "90-synthetic.conf") names.push_back(name);
  }
  // In the order fontconfig itself reads them.
  std::sort(names.begin(), names.end());
  QStringList paths;
  for (const std::string& name : names)
    paths << QString::fromLatin1(kSystemRules) + QLatin1Char('/') + QString::fromStdString(name);
  return paths;
}

QByteArray ConfigurationText(const QStringList& folders, const QStringList& rules) {
  QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
  for (const QString& folder : folders) xml += QStringLiteral("  <dir>%1</dir>\n").arg(XmlEscaped(folder));
  // The system's caches of these folders, so that no font file is opened.
  xml += QStringLiteral("  <cachedir>/var/cache/fontconfig</cachedir>\n");
  xml += QStringLiteral("  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n");
  // Noto CJK is the one family of CFF faces among them.
  xml += QStringLiteral("  <selectfont>\n    <acceptfont>\n");
  for (const char* family : kNotoFamilies)
    xml += QStringLiteral("      <pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>\n")
               .arg(QString::fromLatin1(family));
  xml += QStringLiteral(
      "    </acceptfont>\n"
      "    <rejectfont><pattern><patelt name=\"fontformat\"><string>CFF</string></patelt></pattern></rejectfont>\n"
      "  </selectfont>\n");
  for (const QString& rule : rules)
    xml += QStringLiteral("  <include ignore_missing=\"yes\">%1</include>\n").arg(XmlEscaped(rule));
  xml += QStringLiteral("</fontconfig>\n");
  return xml.toUtf8();
}

bool HoldsEveryIpaFamily(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  if (!fonts) return false;
  for (const char* family : kIpaFamilies) {
    bool found = false;
    for (int i = 0; i < fonts->nfont && !found; ++i) {
      FcChar8* name = nullptr;
      for (int n = 0; !found && FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
        found = qstrcmp(reinterpret_cast<const char*>(name), family) == 0;
    }
    if (!found) return false;
  }
  return true;
}

bool InstallProgramFontSet() {
  if (PersonalFontConfiguration()) return false;
  QStringList folders;
  for (const char* folder : {kIpaGothicFolder, kIpaMinchoFolder, kNotoCjkFolder})
    if (QFileInfo(QString::fromLatin1(folder)).isDir()) folders << QString::fromLatin1(folder);

  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  const QByteArray text = ConfigurationText(folders, RenderingRules());
  const bool ready =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcFalse) &&
      FcConfigBuildFonts(config) && HoldsEveryIpaFamily(config) && FcConfigSetCurrent(config);
  // The library keeps its own reference to the configuration in use.
  FcConfigDestroy(config);
  return ready;
}

}  // namespace

bool UseProgramFontSet() {
  static std::once_flag once;
  std::call_once(once, [] { g_inUse = InstallProgramFontSet(); });
  return g_inUse;
}

bool ProgramFontSetInUse() { return g_inUse; }

}  // namespace tarvelo
