#pragma once
// Drives a window of the year for the tax office ("消費税", "収支内訳書") as a
// user opens it from the settlement tab: the program on a year folder at
// 10 %, the tab on view, the window found and driven once its button is
// clicked. Printing goes to recording surfaces (or `factory_`), the save
// dialog answers `chosenFile_`.
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/tab_driver.h"
#include "fixtures/year_folder.h"
#include "ledger/settings.h"
#include "platform/recording_print_surface.h"
#include "settlement/settlement_tab.h"

namespace tarvelo::testing {

class YearWindowTest : public ::testing::Test, public TabDriver {
 protected:
  using WriteBooks = std::function<void(const std::filesystem::path& dataDir)>;

  // `button` opens the window `window` on the tab.
  YearWindowTest(const char* button, const char* window) : button_(U(button)), window_(U(window)) {}

  void SetUp() override { AnswerInTurn(dialogs_, answers_); }

  // The program on the year folder `yearFolder` at 10 % with the books
  // `writeBooks` writes, its settlement tab on view.
  void startProgram(const std::string& yearFolder, const WriteBooks& writeBooks) {
    dataDir_ = app_.yearDir(yearFolder);
    fixtures::WriteSettingsFileRaw(app_.path(), yearFolder);
    fixtures::WriteUserInfoFile(dataDir_, {"", "", "", "", "", "", ""}, "10");
    writeBooks(dataDir_);
    state_.settings = LoadSettings(app_.appDir());
    tab_ = std::make_unique<SettlementTab>(state_, dialogs_, factory_ ? factory_ : surfaces_.factory(),
                                           [this](QWidget*, const QString& offered) {
                                             offered_ = offered;
                                             return chosenFile_;
                                           });
    drive(tab_.get(), &dialogs_);
    ASSERT_TRUE(ShowTabPage(*tab_));
  }

  // The window's button on the tab; the driver then drives the window.
  QWidget* openWindow() {
    drive(tab_.get(), &dialogs_);
    click(button_);
    QWidget* window = tab_->findChild<QWidget*>(window_);
    if (window) drive(window, &dialogs_);
    return window;
  }

  // Whether the window is open.
  bool windowOpen() const { return tab_->findChild<QWidget*>(window_) != nullptr; }

  // A window of its own beside the main window, not modal, titled `title`,
  // whose figures in the text view `figures` can be selected but not changed.
  void expectOwnWindow(const QWidget* window, const char* title, const char* figures) const {
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), U(title));
    const auto* view = find<QPlainTextEdit>(U(figures));
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByMouse);
  }

  // The controls `names` lie inside `window`, none over another.
  void expectApart(const QWidget* window, const QStringList& names) const {
    std::vector<QRect> rects;
    for (const QString& name : names) {
      const QRect r = find<QWidget>(name)->geometry();
      EXPECT_TRUE(window->rect().contains(r)) << name.toStdString();
      for (std::size_t i = 0; i < rects.size(); ++i)
        EXPECT_FALSE(r.intersects(rects[i])) << name.toStdString() << " / " << names[static_cast<int>(i)].toStdString();
      rects.push_back(r);
    }
  }

  const QString button_;
  const QString window_;
  fixtures::TempAppDir app_;
  std::string dataDir_;
  MainState state_;
  Dialogs dialogs_;
  std::deque<int> answers_;  // answers to the next message boxes; OK when empty
  RecordingPrintSurfaces surfaces_;
  PrintSurfaceFactory factory_;  // when set, printing goes there
  QString chosenFile_;           // what the save dialog answers; empty: cancelled
  QString offered_;              // what it was offered
  std::unique_ptr<SettlementTab> tab_;
};

}  // namespace tarvelo::testing
