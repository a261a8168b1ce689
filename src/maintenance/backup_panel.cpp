/*
 * Builds the backup frame's controls and enables them in a chain: choosing a source folder enables
 * the destination drive, a destination drive that opens enables its folder list, and choosing a
 * destination folder enables the copy button. Both drive lists go through openDrive, which asks
 * for the medium until the drive is ready or the user cancels. The copy button passes the two
 * chosen paths to CopyDatFiles. An incomplete result is reported in a warning dialog; a complete
 * one is reported in the red status line.
 */
#include "maintenance/backup_panel.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QToolButton>
#include <exception>

#include "maintenance/backup_copy.h"
#include "platform/controls.h"
#include "platform/dir_list_box.h"
#include "platform/drive_list_box.h"
#include "platform/twips.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// The copy button's picture: a sheet, an arrow, and the sheet again.
QIcon CopyIcon() {
  constexpr int kSize = 48;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Draws one 17 by 22 sheet with its top left at (x, y), a cut corner at its top right, and three
  // text lines across it.
  const auto sheet = [&p](double x, double y, const QColor& fill) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + 12, y);
    path.lineTo(x + 17, y + 5);
    path.lineTo(x + 17, y + 22);
    path.lineTo(x, y + 22);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(x + 3, y + 9 + i * 4), QPointF(x + 14, y + 9 + i * 4));
  };
  // The white sheet sits top left and the yellow one bottom right; the arrow between them points
  // from the first to the second.
  sheet(3, 4, QColor(255, 255, 255));
  sheet(28, 22, QColor(255, 250, 205));
  QPainterPath arrow;
  arrow.moveTo(14, 34);
  arrow.lineTo(21, 34);
  arrow.lineTo(21, 30);
  arrow.lineTo(27, 37);
  arrow.lineTo(21, 44);
  arrow.lineTo(21, 40);
  arrow.lineTo(14, 40);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0, 90, 0), 1));
  p.setBrush(QColor(40, 150, 60));
  p.drawPath(arrow);
  return QIcon(pixmap);
}

}  // namespace

BackupPanel::BackupPanel(Dialogs& dialogs, QWidget* parent)
    : QGroupBox(Utf8("データのバックアップ"), parent), dialogs_(dialogs) {
  setObjectName("Frame3");
  ui_ = BuildBackupControls(this);
  // Both folder lists start on the current directory. The destination side is then disabled, so
  // the chain has to begin from the source.
  ui_.sourceFolder->setPath(QDir::currentPath());
  ui_.destinationFolder->setPath(QDir::currentPath());
  disableDestination();

  connect(ui_.sourceDrive, &DriveListBox::driveChanged, this, &BackupPanel::sourceDriveChanged);
  connect(ui_.sourceFolder, &DirListBox::pathChanged, this, &BackupPanel::sourceFolderChanged);
  connect(ui_.destinationDrive, &DriveListBox::driveChanged, this, &BackupPanel::destinationDriveChanged);
  connect(ui_.destinationFolder, &DirListBox::pathChanged, this, &BackupPanel::destinationFolderChanged);
  connect(ui_.copy, &QToolButton::clicked, this, &BackupPanel::copy);
}

BackupControls BuildBackupControls(QWidget* panel) {
  BackupControls ui;
  constexpr double kLeft = 150, kRight = 2940, kWidth = 2550;
  MakeLabel(panel, "SourceCaption", Utf8("コピー元"), kLeft, 300, kWidth, 240);
  MakeLabel(panel, "DestinationCaption", Utf8("コピー先"), kRight, 300, kWidth, 240);
  ui.sourceDrive = MakeControl<DriveListBox>(panel, "Drive1", kLeft, 540, kWidth, 330);
  ui.sourceFolder = MakeControl<DirListBox>(panel, "Dir1", kLeft, 930, kWidth, 1560);
  ui.destinationDrive = MakeControl<DriveListBox>(panel, "Drive2", kRight, 540, kWidth, 330);
  ui.destinationFolder = MakeControl<DirListBox>(panel, "Dir2", kRight, 930, kWidth, 1560);
  // The button's right edge lines up with the destination column: x = 2940 + 2550 - 660 = 4830, so
  // it ends at 5490.
  ui.copy = MakeControl<QToolButton>(panel, IndexedName("Command18", 0), kRight + kWidth - 660, 2550, 660, 600);
  ui.copy->setIcon(CopyIcon());
  ui.copy->setIconSize(TwipsSize(480, 480));
  ui.copy->setToolTip(Utf8("コピー"));
  // The status line runs from kLeft to 120 short of the copy button: 4830 - 150 - 120 = 4560 wide.
  ui.status = MakeLabel(panel, "Label112", {}, kLeft, 2670, kRight + kWidth - 660 - kLeft - 120, 360,
                        Look().withAlign(Qt::AlignCenter).withText(Qt::red));
  return ui;
}

void BackupPanel::openSourceFolder(const QString& folder) {
  // The blocker keeps pathChanged from reaching sourceFolderChanged, so the destination stays
  // disabled. The drive list follows only when setPath accepts the folder.
  const QSignalBlocker block(ui_.sourceFolder);
  if (ui_.sourceFolder->setPath(folder)) ui_.sourceDrive->setDriveOf(ui_.sourceFolder->path());
}

void BackupPanel::clearStatus() { ui_.status->clear(); }

void BackupPanel::disableDestination() {
  ui_.copy->setEnabled(false);
  ui_.destinationDrive->setEnabled(false);
  ui_.destinationFolder->setEnabled(false);
}

bool BackupPanel::openDrive(DriveListBox* drive, DirListBox* folders) {
  const QString root = drive->drive();
  // Each Retry tests the same root again, because the chosen drive is read once before the loop.
  for (;;) {
    if (drive->isReady(root)) {
      if (folders->setPath(root)) return true;
      // A drive that is there but cannot be listed is an error we cannot
      // recover from here; nothing is pending, so the program ends.
      dialogs_.message(Utf8("予期できないエラーが発生しましたので終了します"));
      // The drive list goes back to its earlier drive before the end is requested.
      drive->revertChoice();
      emit endProgramRequested();
      return false;
    }
    // Any answer other than Retry leaves the loop, and the earlier drive is restored.
    if (dialogs_.message(Utf8("FDをセットしてください"), Buttons::RetryCancel) != kAnswerRetry) break;
  }
  drive->revertChoice();
  return false;
}

void BackupPanel::sourceDriveChanged() { openDrive(ui_.sourceDrive, ui_.sourceFolder); }

void BackupPanel::sourceFolderChanged() { ui_.destinationDrive->setEnabled(true); }

void BackupPanel::destinationDriveChanged() {
  if (openDrive(ui_.destinationDrive, ui_.destinationFolder)) ui_.destinationFolder->setEnabled(true);
}

void BackupPanel::destinationFolderChanged() { ui_.copy->setEnabled(true); }

void BackupPanel::copy() {
  ui_.status->clear();
  BackupResult result;
  try {
    result = CopyDatFiles(ui_.sourceFolder->path().toStdString(), ui_.destinationFolder->path().toStdString());
  } catch (const std::exception& e) {
    result.problem = e.what();
  }
  // Complete means the copy started, at least one file was copied, and no file failed; otherwise
  // the message lists what was and was not copied.
  if (!result.complete()) {
    dialogs_.message(QString::fromStdString(BackupFailureMessage(result)), Buttons::Ok, Icon::Warning);
    return;
  }
  ui_.status->setText(Utf8("コピー終了"));
  // The unconfirmed flush is shown after the status, because the copy itself is in place.
  if (!result.unconfirmed.empty())
    dialogs_.message(QString::fromStdString(result.unconfirmed), Buttons::Ok, Icon::Warning);
}

}  // namespace tarvelo
