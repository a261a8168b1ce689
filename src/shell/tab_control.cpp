/*
 * Keeps the page stack over the whole control with the tab bar raised on top, redoing this after
 * each base handler that may lay it out again: layout requests, resize, show, change and tab
 * insertion or removal.
 */
#include "shell/tab_control.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>

namespace tarvelo {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("SSTab1"));
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
}

void TabControl::coverWithPages() {
  for (QStackedWidget* stack : findChildren<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Geometry is set only when it differs, so an unchanged stack gets no new move or resize.
    if (stack->geometry() != rect()) stack->setGeometry(rect());
  }
  // Raised after the stack, so the strip is drawn over the pages' top edge.
  tabBar()->raise();
}

bool TabControl::event(QEvent* e) {
  const bool handled = QTabWidget::event(e);
  if (e->type() == QEvent::LayoutRequest) coverWithPages();
  return handled;
}

void TabControl::resizeEvent(QResizeEvent* e) {
  QTabWidget::resizeEvent(e);
  coverWithPages();
}

void TabControl::showEvent(QShowEvent* e) {
  QTabWidget::showEvent(e);
  coverWithPages();
}

void TabControl::changeEvent(QEvent* e) {
  QTabWidget::changeEvent(e);
  coverWithPages();
}

void TabControl::tabInserted(int index) {
  QTabWidget::tabInserted(index);
  coverWithPages();
}

void TabControl::tabRemoved(int index) {
  QTabWidget::tabRemoved(index);
  coverWithPages();
}

}  // namespace tarvelo
