#pragma once
// SSTab1: the tab control of the main window. Its pages are laid out in the
// coordinates of the whole control, tab strip included (the designed
// positions of every page count from the control's top left), so each page
// covers the whole control and the tab strip is drawn over its top edge.
#include <QTabWidget>

namespace tarvelo {

class TabControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TabControl(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;

 private:
  // QTabWidget places its page stack below the strip whenever it lays itself
  // out; this puts the stack back over the whole control.
  void coverWithPages();
};

}  // namespace tarvelo
