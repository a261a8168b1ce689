// Tarvelo: starts on the start screen; the program folder is TARVELO_HOME
// when that is set, else the folder of the executable.
#include <QDir>
#include <thread>

#include "platform/dialogs.h"
#include "platform/font_set.h"
#include "platform/fonts.h"
#include "platform/print_surface.h"
#include "shell/application.h"
#include "shell/instance_lock.h"
#include "shell/launcher.h"
#include "shell/program_folder.h"
#include "shell/startup_timing.h"

int main(int argc, char** argv) {
  // Fontconfig's set-up reads files and needs nothing of Qt: it runs while
  // Qt starts, and the substitutions below wait for it.
  std::thread fontSet([] { tarvelo::UseProgramFontSet(); });
  tarvelo::Application app(argc, argv);
  tarvelo::InstallFontSubstitutions();
  fontSet.join();

  tarvelo::Dialogs dialogs;
  app.setErrorReporter([&dialogs](const QString& text) {
    dialogs.message(text, tarvelo::Buttons::Ok, tarvelo::Icon::Warning);
  });

  const tarvelo::ProgramFolderChoice folder =
      tarvelo::ChooseProgramFolder(qEnvironmentVariable("TARVELO_HOME"), QCoreApplication::applicationDirPath());
  if (!folder.problem.isEmpty()) {
    dialogs.message(folder.problem, tarvelo::Buttons::Ok, tarvelo::Icon::Warning);
    return 1;
  }
  const QString& appDir = folder.appDir;
  tarvelo::InstanceLock lock(appDir);
  if (!lock.acquire()) {
    dialogs.message(lock.refusal(), tarvelo::Buttons::Ok, tarvelo::Icon::Warning);
    return 1;
  }

  tarvelo::Launcher launcher(dialogs, tarvelo::SystemPrintSurfaceFactory(appDir), appDir, QDir::currentPath());
  QObject::connect(&launcher, &tarvelo::Launcher::programEndRequested, &app, &QCoreApplication::quit);
  if (const tarvelo::StartupTiming timing = tarvelo::StartupTimingRequested(); timing != tarvelo::StartupTiming::None)
    return tarvelo::RunStartupTiming(timing, launcher, dialogs);

  launcher.showStartScreen();
  return app.exec();
}
