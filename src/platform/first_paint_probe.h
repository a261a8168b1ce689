#pragma once
// Start-up measurement (not for users): watches a window and, at its first
// paint, writes the monotonic clock in nanoseconds into the file named by the
// environment variable TARVELO_BENCH_SHOWN_FILE, then ends the event loop.
// The benchmark takes the time from starting the process to that moment, so
// the tear-down after it does not count. Header-only, so that the minimal
// yardstick program can use it with nothing but Qt.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace tarvelo {

class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      QFile file(qEnvironmentVariable("TARVELO_BENCH_SHOWN_FILE"));
      if (!file.fileName().isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(static_cast<qint64>(std::chrono::nanoseconds(now).count())));
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

}  // namespace tarvelo
