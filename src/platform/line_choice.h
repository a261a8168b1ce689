#pragma once
// The user's choice of a line in a list box, reported once per choice.
//
// A line is chosen when the selection moves (by mouse or keyboard) and again
// by a click on the line already chosen (its files may have changed since).
// A click that moved the selection has chosen the line already; reporting it
// twice would read the files twice and show any message about them twice.
#include <QObject>
#include <functional>

class QListWidget;

namespace tarvelo {

class LineChoice : public QObject {
  Q_OBJECT
 public:
  // Calls `chosen` once for each choice of a line of `list`; owned by `list`.
  static void Watch(QListWidget* list, std::function<void()> chosen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LineChoice(QListWidget* list, std::function<void()> chosen);
  void clicked();

  std::function<void()> chosen_;
  bool chosenSincePress_ = false;  // the selection moved since the last press on the list
};

}  // namespace tarvelo
