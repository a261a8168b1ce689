#pragma once
// Drives the entry tab offscreen as a user would, over a small year folder.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry/entry_tab.h"
#include "fixtures/year_folder.h"
#include "platform/recording_print_surface.h"
#include "platform/twips.h"

namespace tarvelo::testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class EntryTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.settings = fixtures::YearSettings(app_);
    dataDir_ = state_.settings.DataDir;
    dialogs_.setScriptedAnswerer([](const Dialogs::Shown&) { return kAnswerOk; });
    tab_ = std::make_unique<EntryTab>(state_, dialogs_, [this](const QString& documentName) {
      if (whilePrinting_) whilePrinting_();
      return surfaces_.factory()(documentName);
    });
    tab_->resize(TwipsSize(11550, 7935));
    tab_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
    tab_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab_.get()));
  }

  std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dataDir_) / name; }
  void writeMonth(const std::string& name, const std::vector<fixtures::Row>& rows) {
    fixtures::WriteMonthFile(dataDir_, name, rows);
  }
  std::string bytes(const std::string& name) const { return fixtures::ReadBytes(file(name)); }

  template <class T>
  T* find(const QString& name) const {
    T* w = tab_->findChild<T*>(name);
    // A missing control ends the test at once (the thrown error is reported).
    [&] { ASSERT_NE(w, nullptr) << name.toStdString(); }();
    if (w == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return w;
  }
  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
  QLabel* label(const QString& name) const { return find<QLabel>(name); }
  QListWidget* list() const { return find<QListWidget>("List1"); }

  // The text a user reads in a label, a text box or on a button.
  QString text(const QString& name) const {
    QWidget* w = find<QWidget>(name);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    ADD_FAILURE() << "no text on " << name.toStdString();
    return {};
  }
  static QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

  void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  void clickKind(const char* caption) {
    for (const char* name : {"Command1", "Command2", "Command3"})
      if (text(name) == U(caption)) return click(name);
    ADD_FAILURE() << "no kind button " << caption;
  }
  void clickMonth(int month) { click(indexed("Option1", month - 1)); }
  void clickDay(int day) { click(indexed("Option2", day - 1)); }
  void clickItem(int position) {
    QListWidget* l = list();
    ASSERT_LT(position, l->count());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(position)).center());
  }
  // Kind, month, item (list position) and day, as a user clicks them.
  void choose(const char* kind, int month, int position, int day) {
    clickKind(kind);
    clickMonth(month);
    clickItem(position);
    clickDay(day);
  }

  // Types a figure into a box and presses Enter.
  void typeFigure(const QString& box, const QString& figure) {
    QLineEdit* e = edit(box);
    e->setFocus();
    QTest::keyClicks(e, figure);
    QTest::keyClick(e, Qt::Key_Return);
  }
  void typeLine(int line, const QString& first, const QString& second) {
    typeFigure(indexed("Text4", line), first);
    typeFigure(indexed("Text5", line), second);
  }

  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < list()->count(); ++i) names << list()->item(i)->text();
    return names;
  }
  // What the tab remembers between clicks.
  EntryState& entry() const { return tab_->entryState(); }

  std::vector<QString> messages() const {
    std::vector<QString> prompts;
    for (const auto& shown : dialogs_.shown()) prompts.push_back(shown.prompt);
    return prompts;
  }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  RecordingPrintSurfaces surfaces_;  // every page the tab printed
  std::function<void()> whilePrinting_;  // called when the tab opens a print surface
  std::unique_ptr<EntryTab> tab_;
};

}  // namespace tarvelo::testing
