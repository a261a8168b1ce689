#include "shell/application.h"

#include <exception>

#include "core/error.h"
#include "core/messages.h"

namespace tarvelo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tarvelo"));
  setQuitOnLastWindowClosed(false);  // the windows end the program themselves
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const Error& e) {
    report(ProcessingStopped(e.what()));  // our errors carry their own message
  } catch (const std::exception& e) {
    report(UnexpectedStop(e.what()));
  } catch (...) {
    report(UnexpectedStop({}));
  }
  return true;
}

void Application::report(const std::string& message) {
  // An error raised while the message itself is open is not stacked up.
  if (reporting_ || !reporter_) return;
  reporting_ = true;
  reporter_(QString::fromStdString(message));
  reporting_ = false;
}

}  // namespace tarvelo
