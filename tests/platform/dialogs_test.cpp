// The real message boxes: caption, icon, buttons and the answer codes.
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// One box to show: the buttons and icon asked for, the captions expected on it, the caption to
// press and the answer code expected back.
struct BoxCase {
  Buttons buttons;
  Icon icon;
  QStringList captions;  // the buttons the user sees
  QString press;         // the one the user presses ("" closes the box by Escape)
  int answer;
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsTheBoxAndReturnsThePressedButton) {
  const BoxCase c = GetParam();
  Dialogs dialogs;
  QString title;
  QStringList captions;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;

  // The user: waits for the box, looks at it, presses a button.
  QTimer user;
  // `message` blocks while the box runs, and this timer still fires inside that wait. It plays the
  // user by polling every 10 ms.
  user.setInterval(10);
  QObject::connect(&user, &QTimer::timeout, [&] {
    // Before the box is up, there may be no modal widget or one that is not yet visible. Returning
    // early just waits for the next tick.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // The timer is stopped first so it never acts on the same box twice.
    user.stop();
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == c.press) return b->click();
    // No caption matched, which happens when `press` is empty, so Escape closes the box. The cases
    // expect Cancel from OK/Cancel and OK from an OK-only box.
    QTest::keyClick(box, Qt::Key_Escape);
  });
  user.start();

  const int answer = dialogs.message(QString::fromUtf8("画面の印刷を行います"), c.buttons, c.icon);
  user.stop();

  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(title, QStringLiteral("Tarvelo"));
  EXPECT_EQ(text, QString::fromUtf8("画面の印刷を行います"));
  // Icon::None must give a box with no icon at all.
  EXPECT_EQ(icon, c.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
  // Both lists are sorted so only the set of captions is compared, not their order in the box.
  captions.sort();
  QStringList expected = c.captions;
  expected.sort();
  EXPECT_EQ(captions, expected);
  // No modal widget may remain once `message` has returned.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

const QString kOk = QStringLiteral("OK");
const QString kCancel = QString::fromUtf8("キャンセル");
// "(&R)" is part of the caption text the box reports for this button.
const QString kRetry = QString::fromUtf8("再試行(&R)");

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    ::testing::Values(BoxCase{Buttons::Ok, Icon::None, {kOk}, kOk, kAnswerOk},
                      BoxCase{Buttons::Ok, Icon::Warning, {kOk}, QString(), kAnswerOk},
                      BoxCase{Buttons::OkCancel, Icon::None, {kOk, kCancel}, kOk, kAnswerOk},
                      BoxCase{Buttons::OkCancel, Icon::None, {kOk, kCancel}, kCancel, kAnswerCancel},
                      BoxCase{Buttons::OkCancel, Icon::None, {kOk, kCancel}, QString(), kAnswerCancel},
                      BoxCase{Buttons::RetryCancel, Icon::Warning, {kRetry, kCancel}, kRetry, kAnswerRetry},
                      BoxCase{Buttons::RetryCancel, Icon::Warning, {kRetry, kCancel}, kCancel, kAnswerCancel}));

}  // namespace
}  // namespace tarvelo
