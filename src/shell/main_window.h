#pragma once
// Form2, the main window: the tab control SSTab1 with the six tab pages, the
// shared state of the run, the reset on every change of tab and the shared
// commands (print an image of the window, end the program).
#include <QString>
#include <QWidget>
#include <array>

#include "platform/dialogs.h"
#include "platform/print_surface.h"
#include "tab/main_state.h"

class QCloseEvent;

namespace tarvelo {

class TabControl;
class TabPage;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kTabCount = 6;

  // `appDir` is the program folder with a trailing '/'; the settings file and
  // the year folders lie in it.
  MainWindow(Dialogs& dialogs, PrintSurfaceFactory printSurfaces, const QString& appDir,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The load: reads the settings files into the shared state and lets every
  // page show what they hold. Returns false when the settings file is
  // missing, unreadable or names a folder that may not be used; loadError()
  // then says what is wrong, and the window must not be shown.
  bool load();
  const QString& loadError() const { return loadError_; }

  MainState& state() { return state_; }
  TabControl* tabs() const { return tabs_; }
  TabPage* page(int index) const { return pages_[static_cast<std::size_t>(index)]; }

  // Asks "画面の印刷を行います" and, on OK, prints an image of the window.
  void GamenCopy();

 signals:
  // "終了" or the close box: the program ends.
  void endProgramRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void resetAllTabs();

  Dialogs& dialogs_;
  PrintSurfaceFactory printSurfaces_;
  QString appDir_;
  QString loadError_;
  MainState state_;
  TabControl* tabs_;
  std::array<TabPage*, kTabCount> pages_{};
  bool iconSet_ = false;
};

}  // namespace tarvelo
