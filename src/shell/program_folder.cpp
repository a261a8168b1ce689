/*
 * Picks the program folder from TARVELO_HOME or, when that is empty, the program file's folder,
 * normalised by WithSlash to a clean path ending in '/'.
 */
#include "shell/program_folder.h"

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"

namespace tarvelo {

namespace {
QString WithSlash(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  // cleanPath drops a trailing slash except on the root: "/data/" becomes "/data" and then
  // "/data/", while "/" stays "/".
  return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}
}  // namespace

ProgramFolderChoice ChooseProgramFolder(const QString& tarveloHome, const QString& programFileDir) {
  if (tarveloHome.isEmpty()) return {WithSlash(programFileDir), {}};

  const auto refuse = [&tarveloHome](HomeProblem problem) {
    return ProgramFolderChoice{{}, QString::fromStdString(ProgramHomeUnusable(tarveloHome.toStdString(), problem))};
  };
  // A relative path would depend on the folder the program was started in.
  if (!QDir::isAbsolutePath(tarveloHome)) return refuse(HomeProblem::NotAbsolute);
  const QFileInfo info(tarveloHome);
  if (!info.exists()) return refuse(HomeProblem::Missing);
  if (!info.isDir()) return refuse(HomeProblem::NotAFolder);
  return {WithSlash(tarveloHome), {}};
}

}  // namespace tarvelo
