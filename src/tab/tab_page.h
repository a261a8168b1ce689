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

#include "tab/reset_step.h"

namespace tarvelo {

class TabPage : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // One step of the reset; the main window runs the first step on every
  // page, then the next, and so on, so the order of the whole reset holds.
  void resetStep(ResetStep step);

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
  // Empties or disables the page's own controls for one step of the reset,
  // and ends what the step ends of the page's own state (the entry tab's
  // credit mode). Runs only on a built page; building replays the steps.
  virtual void applyResetStep(ResetStep step) { (void)step; }
  // Shows what the settings files hold.
  virtual void showSettings() {}
  // Tells the user, once when the settings have been read and whether or not
  // the page is built yet, what of the page's own files could not be used.
  virtual void reportSettingsProblems() {}

  void showEvent(QShowEvent* event) override;

 private:
  bool built_ = false;
  bool settingsKnown_ = false;
  bool resetSinceStart_ = false;
};

}  // namespace tarvelo
