#pragma once
// The clock of the entry tab: the date in Label5 and the time in Label6,
// light-yellow on dark green, refreshed by Timer1 every 100 milliseconds.
// The timer runs whichever tab is shown.
#include <QObject>

class QDateTime;
class QLabel;
class QTimer;
class QWidget;

namespace tarvelo {

class ClockPanel : public QObject {
  Q_OBJECT
 public:
  // Creates the two labels and the timer on `page` and starts the timer.
  explicit ClockPanel(QWidget* page);

  // Label5 := the date as yyyy/MM/dd; Label6 := the time as H:mm:ss.
  void show(const QDateTime& now);

 private:
  void tick();

  QLabel* date_;
  QLabel* time_;
  QTimer* timer_;
};

}  // namespace tarvelo
