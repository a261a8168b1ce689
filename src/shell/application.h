#pragma once
// The QApplication of Tarvelo. An error that escapes an event handler must
// not end the program with a technical report: it reaches the user as one
// message and the program goes on with the next event.
#include <QApplication>
#include <QString>
#include <functional>
#include <string>

namespace tarvelo {

class Application : public QApplication {
 public:
  using ErrorReporter = std::function<void(const QString& message)>;

  Application(int& argc, char** argv);
  void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void report(const std::string& message);
  ErrorReporter reporter_;
  bool reporting_ = false;
};

}  // namespace tarvelo
