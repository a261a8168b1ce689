#include "maintenance/backup_panel.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QToolButton>
#include <exception>

#include "maintenance/backup_copy.h"
#include "maintenance/panel_widgets.h"
#include "platform/dir_list_box.h"
#include "platform/drive_list_box.h"
#include "platform/twips.h"

namespace tarvelo {

using panel::Indexed;
using panel::Make;
using panel::U;

namespace {

// The copy button's picture: a sheet, an arrow, and the sheet again.
QIcon CopyIcon() {
  constexpr int kSize = 48;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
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
    : QGroupBox(U("データのバックアップ"), parent), dialogs_(dialogs) {
  setObjectName("Frame3");
  sourceCaption_ = Make<QLabel>(this, "SourceCaption", U("コピー元"));
  destinationCaption_ = Make<QLabel>(this, "DestinationCaption", U("コピー先"));
  drive1_ = Make<DriveListBox>(this, "Drive1");
  dir1_ = Make<DirListBox>(this, "Dir1");
  drive2_ = Make<DriveListBox>(this, "Drive2");
  dir2_ = Make<DirListBox>(this, "Dir2");
  command18_ = Make<QToolButton>(this, Indexed("Command18", 0));
  command18_->setIcon(CopyIcon());
  command18_->setToolTip(U("コピー"));
  label112_ = Make<QLabel>(this, "Label112");
  panel::SetTextColor(label112_, Qt::red);
  label112_->setAlignment(Qt::AlignCenter);

  dir1_->setPath(QDir::currentPath());
  dir2_->setPath(QDir::currentPath());
  disableDestination();
  placeControls();

  connect(drive1_, &DriveListBox::driveChanged, this, &BackupPanel::sourceDriveChanged);
  connect(dir1_, &DirListBox::pathChanged, this, &BackupPanel::sourceFolderChanged);
  connect(drive2_, &DriveListBox::driveChanged, this, &BackupPanel::destinationDriveChanged);
  connect(dir2_, &DirListBox::pathChanged, this, &BackupPanel::destinationFolderChanged);
  connect(command18_, &QToolButton::clicked, this, &BackupPanel::copy);
}

void BackupPanel::placeControls() {
  constexpr double kLeft = 150, kRight = 2940, kWidth = 2550;
  PlaceTwips(sourceCaption_, kLeft, 300, kWidth, 240);
  PlaceTwips(destinationCaption_, kRight, 300, kWidth, 240);
  PlaceTwips(drive1_, kLeft, 540, kWidth, 330);
  PlaceTwips(drive2_, kRight, 540, kWidth, 330);
  PlaceTwips(dir1_, kLeft, 930, kWidth, 1560);
  PlaceTwips(dir2_, kRight, 930, kWidth, 1560);
  PlaceTwips(command18_, kRight + kWidth - 660, 2550, 660, 600);
  PlaceTwips(label112_, kLeft, 2670, kRight + kWidth - 660 - kLeft - 120, 360);
  command18_->setIconSize(TwipsSize(480, 480));
}

void BackupPanel::openSourceFolder(const QString& folder) {
  const QSignalBlocker block(dir1_);
  if (dir1_->setPath(folder)) drive1_->setDriveOf(dir1_->path());
}

void BackupPanel::clearStatus() { label112_->clear(); }

void BackupPanel::disableDestination() {
  command18_->setEnabled(false);
  drive2_->setEnabled(false);
  dir2_->setEnabled(false);
}

bool BackupPanel::openDrive(DriveListBox* drive, DirListBox* folders) {
  const QString root = drive->drive();
  for (;;) {
    if (drive->isReady(root)) {
      if (folders->setPath(root)) return true;
      // A drive that is there but cannot be listed is an error we cannot
      // recover from here; nothing is pending, so the program ends.
      dialogs_.message(U("予期できないエラーが発生しましたので終了します"));
      drive->revertChoice();
      emit endProgramRequested();
      return false;
    }
    if (dialogs_.message(U("FDをセットしてください"), Buttons::RetryCancel) != kAnswerRetry) break;
  }
  drive->revertChoice();
  return false;
}

void BackupPanel::sourceDriveChanged() { openDrive(drive1_, dir1_); }

void BackupPanel::sourceFolderChanged() { drive2_->setEnabled(true); }

void BackupPanel::destinationDriveChanged() {
  if (openDrive(drive2_, dir2_)) dir2_->setEnabled(true);
}

void BackupPanel::destinationFolderChanged() { command18_->setEnabled(true); }

void BackupPanel::copy() {
  label112_->clear();
  BackupResult result;
  try {
    result = CopyDatFiles(dir1_->path().toStdString(), dir2_->path().toStdString());
  } catch (const std::exception& e) {
    result.problem = e.what();
  }
  if (!result.complete()) {
    dialogs_.message(QString::fromStdString(BackupFailureMessage(result)), Buttons::Ok, Icon::Warning);
    return;
  }
  label112_->setText(U("コピー終了"));
  if (!result.unconfirmed.empty())
    dialogs_.message(QString::fromStdString(result.unconfirmed), Buttons::Ok, Icon::Warning);
}

}  // namespace tarvelo
