#include "shell/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tarvelo {

namespace {
QString WithSlash(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}
}  // namespace

ProgramFolderChoice ChooseProgramFolder(const QString& tarveloHome, const QString& programFileDir) {
  if (tarveloHome.isEmpty()) return {WithSlash(programFileDir), {}};

  const auto refuse = [&tarveloHome](const char* why) {
    return ProgramFolderChoice{{}, QString::fromUtf8("環境変数 TARVELO_HOME に指定されたフォルダー「%1」は%2\n"
                                                     "Tarvelo を終了します。")
                                       .arg(tarveloHome, QString::fromUtf8(why))};
  };
  // A relative path would depend on the folder the program was started in.
  if (!QDir::isAbsolutePath(tarveloHome))
    return refuse("絶対パスではありません。「/home/yamada/Tarvelo」のように / で始まる場所を指定してください。");
  const QFileInfo info(tarveloHome);
  if (!info.exists()) return refuse("ありません。フォルダーを作ってから起動してください。");
  if (!info.isDir()) return refuse("フォルダーではなくファイルです。");
  return {WithSlash(tarveloHome), {}};
}

}  // namespace tarvelo
