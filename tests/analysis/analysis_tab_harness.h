/*
 * Fixture template for the tests of one analysis tab. SetUp points the shared state's settings at
 * a temporary app folder, answers every dialog with OK, builds the tab over that state and those
 * dialogs, and shows it, which builds its controls before any test runs.
 */
#pragma once
// Drives an analysis tab offscreen as a user would, over a small year folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "tab/main_state.h"

namespace tarvelo::testing {

template <class Tab>
class AnalysisTabTest : public ::testing::Test, public TabDriver {
 protected:
  void SetUp() override {
    state_.settings = fixtures::YearSettings(app_);
    dataDir_ = state_.settings.DataDir;
    AnswerAll(dialogs_, kAnswerOk);
    tab_ = std::make_unique<Tab>(state_, dialogs_);
    drive(tab_.get(), &dialogs_);
    ASSERT_TRUE(ShowTabPage(*tab_));
  }

  QLabel& label(const QString& name) const { return *find<QLabel>(name); }

  // Runs each step once in kResetOrder, as the main window does for every page on a change of tab.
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
