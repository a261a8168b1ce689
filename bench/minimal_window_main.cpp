// The yardstick of the start-up benchmark: a minimal Qt Widgets program that
// shows an empty window of the main window's size and ends once it has been
// painted.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {
class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  QWidget window;
  // 11550 x 7935 twips, the client area of the main window.
  window.setFixedSize(static_cast<int>(std::lround(11550 * dpi / 1440)), static_cast<int>(std::lround(7935 * dpi / 1440)));
  QuitAfterFirstPaint watcher;
  window.installEventFilter(&watcher);
  window.show();
  return app.exec();
}
