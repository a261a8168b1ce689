#pragma once
// Helpers shared by the tests of the start screen and the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

#include "fixtures/year_folder.h"
#include "platform/dialogs.h"

// gtest shows QString values as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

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

// Answers every message box with `answer` (the box is recorded in shown()).
inline void AnswerAll(Dialogs& dialogs, int answer) {
  dialogs.setScriptedAnswerer([answer](const Dialogs::Shown&) { return answer; });
}

// Shows `w` and waits until it is on the (offscreen) screen.
inline void ShowAndWait(QWidget* w) {
  w->show();
  (void)QTest::qWaitForWindowExposed(w);
}

// A missing control ends the test at once (the thrown error is reported by
// the test framework), instead of a crash on a null pointer later.
template <typename T>
T* Find(const QObject* root, const char* objectName) {
  T* w = root ? root->findChild<T*>(QString::fromLatin1(objectName)) : nullptr;
  [&] { ASSERT_NE(w, nullptr) << "no control " << objectName; }();
  if (w == nullptr) throw std::runtime_error(std::string("no control ") + objectName);
  return w;
}

}  // namespace tarvelo::testing
