#include "platform/whole_rows.h"

#include <QEvent>
#include <QListWidget>
#include <algorithm>

namespace tarvelo {

void WholeRows::Keep(QListWidget* list) { new WholeRows(list); }

WholeRows::WholeRows(QListWidget* list) : QObject(list), list_(list), placedHeight_(list->height()) {
  // The viewport is resized after the list and whenever a scroll bar comes or
  // goes, so its size is the one to fit to.
  list->viewport()->installEventFilter(this);
  connect(list->model(), &QAbstractItemModel::rowsInserted, this, &WholeRows::fit);
}

bool WholeRows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) fit();
  return QObject::eventFilter(watched, event);
}

void WholeRows::fit() {
  if (list_->height() != fittedHeight_) placedHeight_ = list_->height();
  // An empty list has no row to cut; a hidden one is fitted when it is shown.
  if (list_->count() == 0 || !list_->isVisible()) return;
  const int row = list_->sizeHintForRow(0);
  if (row <= 0) return;
  // The frame, the margins and a horizontal scroll bar, if shown.
  const int chrome = list_->height() - list_->viewport()->height();
  const int rows = std::max(1, (placedHeight_ - chrome) / row);
  fittedHeight_ = std::min(placedHeight_, chrome + rows * row);
  if (list_->height() != fittedHeight_) list_->resize(list_->width(), fittedHeight_);
}

}  // namespace tarvelo
