#pragma once
// The maintenance tab over a fresh program folder, with scripted message
// boxes, driven by objectName as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "fixtures/year_folder.h"
#include "maintenance/maintenance_tab.h"
#include "platform/dialogs.h"
#include "tab/main_state.h"

namespace tarvelo::testing {

class TabHarness {
 public:
  // The program folder with the year folder `year` named in the settings
  // (the folder itself is not created).
  explicit TabHarness(const std::string& year = "2003") {
    state.settings.AppDir = app.appDir();
    state.settings.YearFolder = year;
    state.settings.DataDir = app.appDir() + year + "/";
    dialogs.setScriptedAnswerer([this](const Dialogs::Shown&) {
      if (answers.empty()) return kAnswerOk;
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    tab = std::make_unique<MaintenanceTab>(state, dialogs);
    tab->show();
  }

  // The main window's load: the settings files read, then the page told.
  void loadSettings() {
    fixtures::WriteSettingsFileRaw(app.path(), state.settings.YearFolder);
    state.settings = LoadSettings(app.appDir());
    tab->settingsLoaded();
  }

  std::filesystem::path dataDir() const { return state.settings.DataDir; }

  // A missing control ends the test at once (the thrown error is reported
  // by the test framework), instead of a crash on a null pointer later.
  template <typename W>
  W* find(const char* name) const {
    W* w = tab->findChild<W*>(QString::fromUtf8(name));
    [&] { ASSERT_NE(w, nullptr) << "no control " << name; }();
    if (w == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return w;
  }

  void click(const char* name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

  void type(const char* name, const QString& text) const {
    QLineEdit* edit = find<QLineEdit>(name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Japanese text arrives from the input method as a committed string.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
  }

  QString text(const char* name) const {
    QWidget* w = find<QWidget>(name);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    ADD_FAILURE() << name << " shows no text";
    return {};
  }

  bool enabled(const char* name) const { return find<QWidget>(name)->isEnabled(); }

  QStringList lines(const char* list) const {
    QStringList out;
    QListWidget* w = find<QListWidget>(list);
    for (int i = 0; i < w->count(); ++i) out << w->item(i)->text();
    return out;
  }

  // A click on line `row` of a list box.
  void clickLine(const char* list, int row) const {
    QListWidget* w = find<QListWidget>(list);
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(w->item(row)).center());
  }

  // Picks the entry `entry` of a combo box with the arrow keys, as a user
  // may; the box reports the pick as an activation.
  void pick(const char* combo, const QString& entry) const {
    QComboBox* box = find<QComboBox>(combo);
    const int target = box->findText(entry);
    ASSERT_GE(target, 0) << entry.toStdString();
    // A box may refuse the pick and go back (a drive that is not ready), so
    // the keys are counted beforehand.
    const int steps = target - box->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(box, steps < 0 ? Qt::Key_Up : Qt::Key_Down);
  }

  QStringList prompts() const {
    QStringList out;
    for (const Dialogs::Shown& shown : dialogs.shown()) out << shown.prompt;
    return out;
  }

  fixtures::TempAppDir app;
  MainState state;
  Dialogs dialogs;
  std::deque<int> answers;  // answers to the next message boxes; OK when empty
  std::unique_ptr<MaintenanceTab> tab;
};

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace tarvelo::testing
