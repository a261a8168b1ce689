#pragma once
// Drives an analysis tab offscreen as a user would, over a small year folder.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/year_folder.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "tab/main_state.h"

// gtest shows QString values as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tarvelo::testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

template <class Tab>
class AnalysisTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.settings = fixtures::YearSettings(app_);
    dataDir_ = state_.settings.DataDir;
    dialogs_.setScriptedAnswerer([](const Dialogs::Shown&) { return kAnswerOk; });
    tab_ = std::make_unique<Tab>(state_, dialogs_);
    tab_->resize(TwipsSize(11550, 7935));
    tab_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
  }

  // The control named `name`; a test that looks for a control that is not
  // there fails at once.
  template <class T = QWidget>
  T& get(const QString& name) const {
    T* w = tab_->template findChild<T*>(name);
    if (w == nullptr) throw std::logic_error("no control " + name.toStdString());
    return *w;
  }
  QLabel& label(const QString& name) const { return get<QLabel>(name); }
  QString text(const QString& name) const {
    QWidget& w = get(name);
    if (auto* l = qobject_cast<QLabel*>(&w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) return b->text();
    throw std::logic_error("no text on " + name.toStdString());
  }
  void click(const QString& name) { QTest::mouseClick(&get<QAbstractButton>(name), Qt::LeftButton); }
  bool checked(const QString& name) const { return get<QAbstractButton>(name).isChecked(); }

  QStringList prompts() const {
    QStringList out;
    for (const Dialogs::Shown& shown : dialogs_.shown()) out << shown.prompt;
    return out;
  }

  void runWholeReset() {
    for (ResetStep step : kResetOrder) tab_->resetStep(step);
  }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  std::unique_ptr<Tab> tab_;
};

}  // namespace tarvelo::testing
