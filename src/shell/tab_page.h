#pragma once
// Base of the six tab pages of the main window.
//
// A page builds its controls the first time it is shown, so the program
// starts with only the page on view built. Until then the reset run on every
// change of tab has nothing to do for it; the page only notes that resets have
// happened and that the settings have been read. When it is built it replays
// those, so a page built late looks and behaves exactly as one built at start
// and reset on every change of tab since.
#include <QWidget>

namespace tarvelo {

class TabPage : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kResetSteps = 14;

  using QWidget::QWidget;

  // The reset run on every change of tab has fourteen numbered steps; the
  // main window runs step 1 on every page, then step 2, and so on, so the
  // order of the whole reset holds.
  void resetStep(int step);

  // Called once after the main window has read the settings files, so a page
  // can show what they hold (e.g. the user information form).
  void settingsLoaded();

  // Builds the controls now unless they are built already (the first show
  // does this by itself).
  void ensureBuilt();
  bool isBuilt() const { return built_; }

 signals:
  // "印刷" on the page: print an image of the main window.
  void printWindowRequested();
  // "終了" on the page: end the program at once.
  void endProgramRequested();

 protected:
  // Creates the page's controls as children of the page.
  virtual void build() = 0;
  // Empties or disables the page's own controls for one step of the reset.
  virtual void applyResetStep(int step) { (void)step; }
  // Shows what the settings files hold.
  virtual void showSettings() {}

  void showEvent(QShowEvent* event) override;

 private:
  bool built_ = false;
  bool settingsKnown_ = false;
  bool resetSinceStart_ = false;
};

}  // namespace tarvelo
