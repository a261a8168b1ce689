/*
 * Puts a date label and a time label on the page and refreshes both from the system clock on a
 * 100-millisecond timer. The constructor calls tick once so the labels show the time before the
 * first timeout. show can also be called directly with any time.
 */
#include "entry/clock_panel.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "platform/controls.h"
#include "platform/fonts.h"

namespace tarvelo {

namespace {

// Light yellow on dark green.
Look ClockLook() {
  // Each call builds a fresh Look, so both labels share the same settings.
  return Look()
      .withFont(JapaneseFont(kPGothic, 11))
      .withAlign(Qt::AlignCenter)
      .withText(QColor(0xff, 0xff, 0xc0))
      .withFill(QColor(0x00, 0x4d, 0x1a));
}

}  // namespace

ClockPanel::ClockPanel(QWidget* page)
    : QObject(page),
      date_(MakeLabel(page, "Label5", {}, 8700, 480, 1380, 300, ClockLook())),
      time_(MakeLabel(page, "Label6", {}, 10140, 480, 1200, 300, ClockLook())),
      timer_(new QTimer(page)) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  // At 100 milliseconds, a new second appears within a tenth of a second.
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &ClockPanel::tick);
  timer_->start();
  tick();
}

void ClockPanel::show(const QDateTime& now) {
  date_->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
  // H has no leading zero, so five past nine shows as 9:05:00.
  time_->setText(now.toString(QStringLiteral("H:mm:ss")));
}

void ClockPanel::tick() { show(QDateTime::currentDateTime()); }

}  // namespace tarvelo
