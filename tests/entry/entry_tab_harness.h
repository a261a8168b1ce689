#pragma once
// Drives the entry tab offscreen as a user would, over a small year folder.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entry/entry_tab.h"
#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "platform/recording_print_surface.h"
#include "platform/twips.h"

namespace tarvelo::testing {

// The seller an invoice test prints for, at a rate of 5 % (the harness's
// factor 1.05).
inline UserInfo InvoiceSeller() {
  return {"有限会社タルベロ", "東京都港区1-2-3", "03-1234-5678", "みどり銀行", "本店", "普通預金", "1234567",
          Currency::fromInt(5)};
}

// The credit customer 青葉 whose day d holds perDay x d, for invoice tests.
inline fixtures::Row CustomerRow(const char* attr, int perDay) {
  fixtures::Row row{"青葉", attr};
  for (int d = 1; d <= kDays; ++d) row.amount[d] = std::to_string(perDay * d);
  return row;
}

class EntryTabTest : public ::testing::Test, public TabDriver {
 protected:
  void SetUp() override {
    state_.settings = fixtures::YearSettings(app_);
    dataDir_ = state_.settings.DataDir;
    AnswerAll(dialogs_, kAnswerOk);
    tab_ = std::make_unique<EntryTab>(state_, dialogs_, [this](const QString& documentName) {
      if (whilePrinting_) whilePrinting_();
      return surfaces_.factory()(documentName);
    });
    drive(tab_.get(), &dialogs_);
    ASSERT_TRUE(ShowTabPage(*tab_));
  }

  std::filesystem::path file(const std::string& name) const { return std::filesystem::path(dataDir_) / name; }
  void writeMonth(const std::string& name, const std::vector<fixtures::Row>& rows) {
    fixtures::WriteMonthFile(dataDir_, name, rows);
  }
  std::string bytes(const std::string& name) const { return fixtures::ReadBytes(file(name)); }

  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
  QListWidget* list() const { return find<QListWidget>("List1"); }

  void clickKind(const char* caption) {
    for (const char* name : {"Command1", "Command2", "Command3"})
      if (text(name) == U(caption)) return click(name);
    ADD_FAILURE() << "no kind button " << caption;
  }
  void clickMonth(int month) { click(indexed("Option1", month - 1)); }
  void clickDay(int day) { click(indexed("Option2", day - 1)); }
  void clickItem(int position) { clickLine("List1", position); }
  // Kind, month, item (list position) and day, as a user clicks them.
  void choose(const char* kind, int month, int position, int day) {
    clickKind(kind);
    clickMonth(month);
    clickItem(position);
    clickDay(day);
  }

  // The two figures of a line of the calculator, each with Enter.
  void typeLine(int line, const QString& first, const QString& second) {
    enter(indexed("Text4", line), first);
    enter(indexed("Text5", line), second);
  }

  QStringList listed() const { return lines("List1"); }
  // What the tab remembers between clicks.
  EntryState& entry() const { return tab_->entryState(); }

  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  RecordingPrintSurfaces surfaces_;  // every page the tab printed
  std::function<void()> whilePrinting_;  // called when the tab opens a print surface
  std::unique_ptr<EntryTab> tab_;
};

}  // namespace tarvelo::testing
