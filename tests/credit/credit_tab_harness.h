/*
 * Test fixture that builds a CreditTab over a temporary year folder, shows its page and reaches
 * its widgets by object name, with helpers to read cells, press the kind buttons, pick list lines
 * and read the folder's files back as bytes.
 */
#pragma once
// Drives the credit tab offscreen as a user would, over a small year folder.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "credit/credit_tab.h"
#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "platform/twips.h"

namespace tarvelo::testing {

class CreditTabTest : public ::testing::Test, public TabDriver {
 protected:
  // The order matters: settings come from app_'s temporary folder before the tab is built from
  // state_, every dialog is answered OK in advance, and a page that cannot be shown stops the test
  // here.
  void SetUp() override {
    state_.settings = fixtures::YearSettings(app_);
    dataDir_ = state_.settings.DataDir;
    AnswerAll(dialogs_, kAnswerOk);
    tab_ = std::make_unique<CreditTab>(state_, dialogs_);
    drive(tab_.get(), &dialogs_);
    ASSERT_TRUE(ShowTabPage(*tab_));
  }

  std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dataDir_) / name; }
  std::string bytes(const std::string& name) const { return fixtures::ReadBytes(file(name)); }
  std::map<std::string, std::string> folder() const { return fixtures::FolderBytes(dataDir_); }

  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QListWidget* list() const { return find<QListWidget>("List8"); }
  QLineEdit* entry() const { return find<QLineEdit>("Text12"); }

  // The table's cell of a column (Label106 .. Label130) in row 0 .. 13.
  QString cell(const char* column, int row) const {
    // The balance column keeps its total at element 27, so row 13 of Label108 is looked up there;
    // every other column uses the row itself as index.
    const bool balanceTotal = QLatin1String(column) == QLatin1String("Label108") && row == 13;
    return text(indexed(column, balanceTotal ? 27 : row));
  }

  void clickKind(const char* caption) {
    // The kind button is found by its caption, not by its object name.
    for (const char* name : {"Command24", "Command25", "Command26"})
      if (text(name) == U(caption)) return click(name);
    ADD_FAILURE() << "no kind button " << caption;
  }
  void clickItem(int position) { clickLine("List8", position); }
  // "前年残変更", the figure typed and Enter.
  void enterOpeningBalance(const QString& typed) {
    click("Command13");
    ASSERT_TRUE(entry()->isEnabled());
    enter("Text12", typed);
  }

  QStringList listed() const { return lines("List8"); }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  std::unique_ptr<CreditTab> tab_;
};

}  // namespace tarvelo::testing
