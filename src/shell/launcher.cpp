/*
 * Owns the run's two windows and moves between them: showStartScreen and openMainWindow each close
 * the start screen first, and dialogs_ is reparented to whichever window is on view so its message
 * boxes sit over it. startScreen_ and mainWindow_ are QPointers, so they read null once Qt has
 * deleted their window.
 */
#include "shell/launcher.h"

#include "core/messages.h"
#include "shell/main_window.h"

namespace tarvelo {

Launcher::Launcher(Dialogs& dialogs, PrintSurfaceFactory printSurfaces, const QString& appDir,
                   const QString& startFolder, StartScreen::Today today)
    : dialogs_(dialogs),
      printSurfaces_(std::move(printSurfaces)),
      appDir_(appDir),
      startFolder_(startFolder),
      today_(std::move(today)) {}

Launcher::~Launcher() {
  delete mainWindow_;
  delete startScreen_;
  dialogs_.setParent(nullptr);
}

void Launcher::showStartScreen() {
  closeStartScreen();
  startScreen_ = new StartScreen(dialogs_, appDir_, startFolder_, today_);
  startScreen_->setAttribute(Qt::WA_DeleteOnClose);
  connect(startScreen_, &StartScreen::mainWindowRequested, this, &Launcher::openMainWindow);
  connect(startScreen_, &StartScreen::endProgramRequested, this, &Launcher::programEndRequested);
  dialogs_.setParent(startScreen_);
  startScreen_->show();
}

void Launcher::closeStartScreen() {
  if (!startScreen_) return;
  // The button whose click brought us here is still on the stack: the
  // window goes away now and is deleted once the click has returned.
  startScreen_->disconnect(this);
  startScreen_->close();
  startScreen_ = nullptr;
  dialogs_.setParent(nullptr);
}

bool Launcher::openMainWindow() {
  closeStartScreen();
  auto* window = new MainWindow(dialogs_, printSurfaces_, appDir_);
  // A failed load deletes the window unshown, so no window ever works on a bad settings file; the
  // start screen comes back with the reason.
  if (!window->load()) {
    const QString error = window->loadError();
    delete window;
    dialogs_.message(QString::fromStdString(BackToStartScreen(error.toStdString())), Buttons::Ok, Icon::Warning);
    showStartScreen();
    return false;
  }
  mainWindow_ = window;
  connect(window, &MainWindow::endProgramRequested, this, &Launcher::programEndRequested);
  dialogs_.setParent(window);
  window->show();
  return true;
}

}  // namespace tarvelo
