#pragma once
// Drives the settlement tab offscreen as a user would, over a small year
// folder whose figures are worked out by hand in the tests.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/year_folder.h"
#include "ledger/settings.h"
#include "platform/recording_print_surface.h"
#include "platform/twips.h"
#include "settlement/settlement_tab.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tarvelo::testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

// The year 2003 at a tax rate of 5 %:
//   sales      A商店 外掛月末  January 1000 + 999 (= 1999, 2098.95 with tax)
//              B食堂 内現**   January 1050, February 2100
//   purchases  C問屋 外掛20日 January 1000, March 500
//   expenses   家賃  無現**   January 300, March 200
inline void WriteSmallYear(const std::filesystem::path& dataDir) {
  using fixtures::Row;
  fixtures::WriteKind(dataDir, "uri",
                      {Row{"A商店", "外掛月末", {}}, Row{"B食堂", "内現**", {}}},
                      {{1, {Row{"A商店", "外掛月末", {{5, "1000"}, {20, "999"}}}, Row{"B食堂", "内現**", {{9, "1050"}}}}},
                       {2, {Row{"A商店", "外掛月末", {}}, Row{"B食堂", "内現**", {{3, "2100"}}}}}});
  fixtures::WriteKind(dataDir, "shi", {Row{"C問屋", "外掛20日", {}}},
                      {{1, {Row{"C問屋", "外掛20日", {{10, "1000"}}}}}, {3, {Row{"C問屋", "外掛20日", {{31, "500"}}}}}});
  fixtures::WriteKind(dataDir, "kei", {Row{"家賃", "無現**", {}}},
                      {{1, {Row{"家賃", "無現**", {{25, "300"}}}}}, {3, {Row{"家賃", "無現**", {{25, "200"}}}}}});
}

class SettlementTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = app_.yearDir("2003");
    fixtures::WriteSettingsFileRaw(app_.path(), "2003");
    fixtures::WriteUserInfoFile(dataDir_, {"", "", "", "", "", "", ""}, "5");
    state_.settings = LoadSettings(app_.appDir());
    dialogs_.setScriptedAnswerer([this](const Dialogs::Shown&) {
      if (answers_.empty()) return kAnswerOk;
      const int answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
    tab_ = std::make_unique<SettlementTab>(state_, dialogs_, surfaces_.factory());
    tab_->resize(TwipsSize(11550, 7935));
    tab_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
    tab_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab_.get()));
  }

  std::filesystem::path dataDir() const { return dataDir_; }

  template <class T>
  T* find(const QString& name) const {
    T* w = tab_->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QPushButton* button(const char* name) const { return find<QPushButton>(U(name)); }
  QLineEdit* box(const char* name) const { return find<QLineEdit>(U(name)); }
  QLabel* label(const QString& name) const { return find<QLabel>(name); }
  QString text(const QString& labelName) const {
    QLabel* l = label(labelName);
    return l ? l->text() : QString();
  }
  QString cell(int labelNumber, int index) const { return text(QStringLiteral("Label%1(%2)").arg(labelNumber).arg(index)); }
  QStringList lines(const char* listName) const {
    QStringList out;
    auto* list = find<QListWidget>(U(listName));
    if (list)
      for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

  void clickShow() { QTest::mouseClick(button("Command12"), Qt::LeftButton); }
  void clickPrint() { QTest::mouseClick(button("Command15"), Qt::LeftButton); }

  // Types into an inventory box (after emptying it) and presses Enter; the
  // queued Tab then takes effect.
  void enter(const char* boxName, const QString& typed) {
    QLineEdit* b = box(boxName);
    ASSERT_NE(b, nullptr);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Delete);
    // Typed text arrives as the input method commits it (Japanese too).
    QInputMethodEvent commit;
    commit.setCommitString(typed);
    QCoreApplication::sendEvent(b, &commit);
    pressEnter(boxName);
  }
  void pressEnter(const char* boxName) {
    QLineEdit* b = box(boxName);
    ASSERT_NE(b, nullptr);
    QTest::keyClick(b, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  QWidget* focused() const { return tab_->window()->focusWidget(); }

  // Runs the steps of the reset on a change of tab.
  void changeTab() {
    for (ResetStep step : kResetOrder) tab_->resetStep(step);
  }

  QStringList prompts() const {
    QStringList out;
    for (const Dialogs::Shown& shown : dialogs_.shown()) out << shown.prompt;
    return out;
  }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  std::deque<int> answers_;  // answers to the next message boxes; OK when empty
  RecordingPrintSurfaces surfaces_;
  std::unique_ptr<SettlementTab> tab_;
};

}  // namespace tarvelo::testing
