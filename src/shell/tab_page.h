#pragma once
// Base of the six tab pages of the main window.
#include <QWidget>

namespace tarvelo {

class TabPage : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  // The reset run on every change of tab has fourteen numbered steps; the
  // main window runs step 1 on every page, then step 2, and so on, so the
  // order of the whole reset holds. A page empties or disables its own
  // controls for the steps that concern it.
  virtual void resetStep(int step) { (void)step; }

  // Called once after the main window has read the settings files, so a page
  // can show what they hold (e.g. the user information form).
  virtual void settingsLoaded() {}

 signals:
  // "印刷" on the page: print an image of the main window.
  void printWindowRequested();
  // "終了" on the page: end the program at once.
  void endProgramRequested();
};

}  // namespace tarvelo
