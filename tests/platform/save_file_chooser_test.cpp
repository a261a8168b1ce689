// The system's save dialog as the journal for the accountant asks it: the
// file offered under its name in the program folder, a name typed without
// an extension given ".csv", nothing when the user cancels.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/save_file_chooser.h"

namespace tarvelo {
namespace {

// Runs `answer` on the save dialog once it is open.
void WhenTheDialogOpens(const std::function<void(QFileDialog&)>& answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start(10);
}

const SaveFileChooser& Chooser() {
  static const SaveFileChooser chooser =
      SystemSaveFileChooser(QStringLiteral("保存"), QStringLiteral("CSVファイル (*.csv)"), QStringLiteral("csv"));
  return chooser;
}

TEST(SaveFileChooser, ANameWithoutExtensionGetsTheSuffix) {
  QTemporaryDir folder;
  QString offered;
  WhenTheDialogOpens([&](QFileDialog& dialog) {
    offered = dialog.selectedFiles().value(0);
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("journal"));
    static_cast<QDialog&>(dialog).accept();  // as the save button does
  });
  const QString chosen = Chooser()(nullptr, folder.filePath(QStringLiteral("仕訳_2026.csv")));
  EXPECT_EQ(offered, folder.filePath(QStringLiteral("仕訳_2026.csv")));
  EXPECT_EQ(chosen, folder.filePath(QStringLiteral("journal.csv")));
}

TEST(SaveFileChooser, CancelledGivesNothing) {
  QTemporaryDir folder;
  WhenTheDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(Chooser()(nullptr, folder.filePath(QStringLiteral("仕訳_2026.csv"))).isEmpty());
}

}  // namespace
}  // namespace tarvelo
