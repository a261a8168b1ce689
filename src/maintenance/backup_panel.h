#pragma once
// The frame "データのバックアップ" of the maintenance tab: choose a source
// drive and folder, then a destination drive and folder, and copy every
// ".DAT" file of the source folder into the destination.
#include <QGroupBox>

#include "platform/dialogs.h"

class QLabel;
class QToolButton;

namespace tarvelo {

class DirListBox;
class DriveListBox;

struct BackupControls {
  DriveListBox* sourceDrive = nullptr;       // Drive1
  DirListBox* sourceFolder = nullptr;        // Dir1
  DriveListBox* destinationDrive = nullptr;  // Drive2
  DirListBox* destinationFolder = nullptr;   // Dir2
  QToolButton* copy = nullptr;               // Command18(0), the picture of a copy
  QLabel* status = nullptr;                  // Label112, red
};

// Creates the controls as children of `panel`.
BackupControls BuildBackupControls(QWidget* panel);

class BackupPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit BackupPanel(Dialogs& dialogs, QWidget* parent = nullptr);

  // Opens the source folder list on `folder` (the program's folder) as its
  // starting choice, without enabling the destination.
  void openSourceFolder(const QString& folder);
  // Tab change: the status line emptied.
  void clearStatus();
  // Tab change: the destination and the copy button disabled again.
  void disableDestination();

 signals:
  // A drive failed in a way that is neither "not ready" nor "no disk": the
  // user was told that the program ends.
  void endProgramRequested();

 private:
  void sourceDriveChanged();
  void sourceFolderChanged();
  void destinationDriveChanged();
  void destinationFolderChanged();
  void copy();
  // Opens the drive chosen in `drive` in `folders`; asks for the medium while
  // the drive is not ready. On Cancel the drive list returns to its earlier
  // drive and the folder list stays as it was.
  bool openDrive(DriveListBox* drive, DirListBox* folders);

  Dialogs& dialogs_;
  BackupControls ui_;
};

}  // namespace tarvelo
