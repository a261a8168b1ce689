#pragma once
// Helpers shared by the tests of the start screen and the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "platform/dialogs.h"

namespace tarvelo::testing {

// A program folder named "Tarvelo" (its name ends in no year) inside a
// temporary folder that is removed afterwards.
class ProgramFolder {
 public:
  ProgramFolder() { std::filesystem::create_directories(path()); }
  std::filesystem::path path() const { return temp_.path() / "Tarvelo"; }
  QString appDir() const { return QString::fromStdString(path().string() + "/"); }
  std::filesystem::path settingsFile() const { return path() / "tarvelo.ini"; }
  std::string settings() const { return fixtures::ReadBytes(settingsFile()); }

 private:
  fixtures::TempAppDir temp_;
};

// Shows `w` and waits until it is on the (offscreen) screen.
inline void ShowAndWait(QWidget* w) {
  w->show();
  (void)QTest::qWaitForWindowExposed(w);
}

}  // namespace tarvelo::testing
