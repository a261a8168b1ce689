#pragma once
// Drives the credit tab offscreen as a user would, over a small year folder.
#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "credit/credit_tab.h"
#include "fixtures/year_folder.h"
#include "platform/twips.h"

namespace tarvelo::testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class CreditTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.settings = fixtures::YearSettings(app_);
    dataDir_ = state_.settings.DataDir;
    dialogs_.setScriptedAnswerer([](const Dialogs::Shown&) { return kAnswerOk; });
    tab_ = std::make_unique<CreditTab>(state_, dialogs_);
    tab_->resize(TwipsSize(11550, 7935));
    tab_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
    tab_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tab_.get()));
  }

  std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dataDir_) / name; }
  std::string bytes(const std::string& name) const { return fixtures::ReadBytes(file(name)); }
  std::map<std::string, std::string> folder() const { return fixtures::FolderBytes(dataDir_); }

  template <class T>
  T* find(const QString& name) const {
    T* w = tab_->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QListWidget* list() const { return find<QListWidget>("List8"); }
  QLineEdit* entry() const { return find<QLineEdit>("Text12"); }

  // The text a user reads in a label, a text box or on a button.
  QString text(const QString& name) const {
    QWidget* w = find<QWidget>(name);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    ADD_FAILURE() << "no text on " << name.toStdString();
    return {};
  }
  static QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }
  // The table's cell of a column (Label106 .. Label130) in row 0 .. 13.
  QString cell(const char* column, int row) const {
    const bool balanceTotal = QLatin1String(column) == QLatin1String("Label108") && row == 13;
    return text(indexed(column, balanceTotal ? 27 : row));
  }

  void click(const QString& name) {
    QPushButton* b = button(name);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void clickKind(const char* caption) {
    for (const char* name : {"Command24", "Command25", "Command26"})
      if (text(name) == U(caption)) return click(name);
    ADD_FAILURE() << "no kind button " << caption;
  }
  void clickItem(int position) {
    QListWidget* l = list();
    ASSERT_NE(l, nullptr);
    ASSERT_LT(position, l->count());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(position)).center());
  }
  // Types into the box: ASCII by key strokes, anything else as the input
  // method commits it.
  void type(QLineEdit* e, const QString& typed) {
    bool ascii = true;
    for (QChar c : typed) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
      QTest::keyClicks(e, typed);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(typed);
      QCoreApplication::sendEvent(e, &commit);
    }
  }
  // "前年残変更", the figure typed and Enter.
  void enterOpeningBalance(const QString& typed) {
    click("Command13");
    QLineEdit* e = entry();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled());
    type(e, typed);
    QTest::keyClick(e, Qt::Key_Return);
  }

  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < list()->count(); ++i) names << list()->item(i)->text();
    return names;
  }
  std::vector<QString> messages() const {
    std::vector<QString> prompts;
    for (const auto& shown : dialogs_.shown()) prompts.push_back(shown.prompt);
    return prompts;
  }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  std::unique_ptr<CreditTab> tab_;
};

}  // namespace tarvelo::testing
