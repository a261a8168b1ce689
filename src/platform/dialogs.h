#pragma once
// Message boxes with the caption "Tarvelo". Answers: 1 OK, 2 Cancel, 4 Retry.
// Tests install a scripted answerer so that nothing modal opens.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace tarvelo {

enum class Buttons { Ok, OkCancel, RetryCancel };
enum class Icon { None, Warning };
// The button that Enter presses: the first one (OK, Retry) or Cancel, for a
// question whose first answer replaces data.
enum class DefaultButton { First, Cancel };

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerRetry = 4;

class Dialogs {
 public:
  struct Shown {
    QString prompt;
    Buttons buttons;
    Icon icon;
    DefaultButton defaultButton = DefaultButton::First;
  };
  using Answerer = std::function<int(const Shown&)>;

  explicit Dialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  // Shows the message box (or asks the scripted answerer) and returns the answer.
  int message(const QString& prompt, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              DefaultButton defaultButton = DefaultButton::First);

  // Test support: every later message goes to `answerer` instead of a window,
  // and is recorded in shown().
  void setScriptedAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }
  const std::vector<Shown>& shown() const { return shown_; }
  void clearShown() { shown_.clear(); }

 private:
  QWidget* parent_;
  Answerer answerer_;
  std::vector<Shown> shown_;
};

}  // namespace tarvelo
