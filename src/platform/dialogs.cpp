#include "platform/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace tarvelo {

namespace {
constexpr const char* kCaption = "Tarvelo";
}

int Dialogs::message(const QString& prompt, Buttons buttons, Icon icon, DefaultButton defaultButton) {
  const Shown shown{prompt, buttons, icon, defaultButton};
  shown_.push_back(shown);
  if (answerer_) return answerer_(shown);

  QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromLatin1(kCaption), prompt, QMessageBox::NoButton, parent_);
  QAbstractButton* ok = nullptr;
  QAbstractButton* retry = nullptr;
  QAbstractButton* cancel = nullptr;
  switch (buttons) {
    case Buttons::Ok:
      ok = box.addButton(QMessageBox::Ok);
      break;
    case Buttons::OkCancel:
      ok = box.addButton(QMessageBox::Ok);
      cancel = box.addButton(QMessageBox::Cancel);
      break;
    case Buttons::RetryCancel:
      retry = box.addButton(QMessageBox::Retry);
      cancel = box.addButton(QMessageBox::Cancel);
      break;
  }
  // Japanese captions; the standard buttons would follow the system language.
  if (ok) ok->setText(QStringLiteral("OK"));
  if (retry) retry->setText(QString::fromUtf8("再試行(&R)"));
  if (cancel) cancel->setText(QString::fromUtf8("キャンセル"));
  QAbstractButton* first = ok ? ok : retry;
  box.setDefaultButton(qobject_cast<QPushButton*>(defaultButton == DefaultButton::Cancel && cancel ? cancel : first));
  if (cancel) box.setEscapeButton(cancel);
  box.exec();

  const QAbstractButton* pressed = box.clickedButton();
  if (pressed && pressed == ok) return kAnswerOk;
  if (pressed && pressed == retry) return kAnswerRetry;
  // Closing the box by Escape or its close box counts as Cancel (as OK for a
  // box that has no Cancel).
  return cancel ? kAnswerCancel : kAnswerOk;
}

}  // namespace tarvelo
