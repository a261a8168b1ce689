/*
 * Reports each choice of a list line once: a selection change reports at once and marks the press,
 * and a click reports only when no selection change came since the last press on the list's
 * viewport.
 */
#include "platform/line_choice.h"

#include <QEvent>
#include <QListWidget>

namespace tarvelo {

void LineChoice::Watch(QListWidget* list, std::function<void()> chosen) { new LineChoice(list, std::move(chosen)); }

LineChoice::LineChoice(QListWidget* list, std::function<void()> chosen) : QObject(list), chosen_(std::move(chosen)) {
  connect(list, &QListWidget::itemSelectionChanged, this, [this] {
    chosenSincePress_ = true;
    chosen_();
  });
  connect(list, &QListWidget::itemClicked, this, &LineChoice::clicked);
  list->viewport()->installEventFilter(this);
}

bool LineChoice::eventFilter(QObject* watched, QEvent* event) {
  // A press comes before the selection change it causes and before the click on release, so
  // clearing the flag here lets clicked() see whether this very press moved the selection.
  if (event->type() == QEvent::MouseButtonPress) chosenSincePress_ = false;
  return QObject::eventFilter(watched, event);
}

void LineChoice::clicked() {
  if (!chosenSincePress_) chosen_();
  chosenSincePress_ = false;
}

}  // namespace tarvelo
