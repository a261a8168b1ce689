#pragma once
// A list box that shows whole rows only. Its height as placed is cut down to
// the last row that fits whole, so that no row shows only its upper half;
// the top, the width and the scrolling stay as they are. The cut is worked
// out again whenever the rows or the list's scroll bars change (a horizontal
// scroll bar takes room from the rows), never beyond the placed height.
// The rows of such a list are of one height.
#include <QObject>

class QListWidget;

namespace tarvelo {

class WholeRows : public QObject {
 public:
  // Keeps `list` to whole rows from now on; owned by `list`.
  static void Keep(QListWidget* list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit WholeRows(QListWidget* list);
  void fit();

  QListWidget* list_;
  int placedHeight_;
  int fittedHeight_ = -1;  // the height last given by fit(); any other height was placed
};

}  // namespace tarvelo
