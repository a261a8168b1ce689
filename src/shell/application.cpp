#include "shell/application.h"

#include <exception>

namespace tarvelo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tarvelo"));
  setQuitOnLastWindowClosed(false);  // the windows end the program themselves
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    report(QString::fromUtf8(e.what()));
  } catch (...) {
    report(QString());
  }
  return true;
}

void Application::report(const QString& detail) {
  // An error raised while the message itself is open is not stacked up.
  if (reporting_ || !reporter_) return;
  reporting_ = true;
  QString text = QString::fromUtf8("処理を続けられませんでした。");
  if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
  reporter_(text);
  reporting_ = false;
}

}  // namespace tarvelo
