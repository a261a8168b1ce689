#pragma once
// Drives the settlement tab offscreen as a user would, over a small year
// folder whose figures are worked out by hand in the tests.
#include <QApplication>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "ledger/settings.h"
#include "platform/recording_print_surface.h"
#include "platform/twips.h"
#include "settlement/settlement_tab.h"

namespace tarvelo::testing {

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

class SettlementTabTest : public ::testing::Test, public TabDriver {
 protected:
  void SetUp() override {
    dataDir_ = app_.yearDir("2003");
    fixtures::WriteSettingsFileRaw(app_.path(), "2003");
    fixtures::WriteUserInfoFile(dataDir_, {"", "", "", "", "", "", ""}, "5");
    state_.settings = LoadSettings(app_.appDir());
    AnswerInTurn(dialogs_, answers_);
    tab_ = std::make_unique<SettlementTab>(state_, dialogs_, surfaces_.factory());
    drive(tab_.get(), &dialogs_);
    ASSERT_TRUE(ShowTabPage(*tab_));
  }

  std::filesystem::path dataDir() const { return dataDir_; }

  QPushButton* button(const char* name) const { return find<QPushButton>(U(name)); }
  QLineEdit* box(const char* name) const { return find<QLineEdit>(U(name)); }
  QLabel* label(const QString& name) const { return find<QLabel>(name); }
  QString cell(int labelNumber, int index) const {
    return text(indexed(QStringLiteral("Label%1").arg(labelNumber), index));
  }

  void clickShow() { click("Command12"); }
  void clickPrint() { click("Command15"); }
  QWidget* focused() const { return tab_->window()->focusWidget(); }

  // Runs the steps of the reset on a change of tab.
  void changeTab() {
    for (ResetStep step : kResetOrder) tab_->resetStep(step);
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
