#pragma once
// The course of a run: the start screen first; when it asks for the main
// window, the start screen closes and the main window loads. A main window
// whose load fails is not shown: the user is told why and gets the start
// screen again, so nothing is ever written outside a usable year folder.
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "shell/main_window.h"
#include "shell/start_screen.h"

namespace tarvelo {


class Launcher : public QObject {
  Q_OBJECT
 public:
  // `appDir`: the program folder with a trailing '/'. `startFolder`: where the
  // start screen's folder list opens.
  Launcher(Dialogs& dialogs, PrintSurfaceFactory printSurfaces, const QString& appDir,
           const QString& startFolder, StartScreen::Today today = &QDate::currentDate);
  ~Launcher() override;

  void showStartScreen();
  // Loads the main window from the settings file and shows it. On failure the
  // user is told what is wrong, the start screen is shown again and false
  // is returned.
  bool openMainWindow();

  StartScreen* startScreen() const { return startScreen_; }
  MainWindow* mainWindow() const { return mainWindow_; }

 signals:
  // The user ended the program ("終了" on either window or the close box).
  void programEndRequested();

 private:
  void closeStartScreen();

  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
  QString appDir_;
  QString startFolder_;
  StartScreen::Today today_;
  QPointer<StartScreen> startScreen_;
  QPointer<MainWindow> mainWindow_;
};

}  // namespace tarvelo
