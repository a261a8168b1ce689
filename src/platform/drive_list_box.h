#pragma once
// A drive list: the mounted volumes of the system (the root and any mounted
// removable media), each shown by its name and mount folder. The list is read
// again whenever it opens, so media inserted meanwhile appear. A drive that
// was listed but is no longer mounted (a stick pulled out) is "not ready".
#include <QComboBox>
#include <QList>
#include <QString>
#include <functional>

namespace tarvelo {

struct DriveVolume {
  QString root;   // mount folder, e.g. "/" or "/media/taro/USB"
  QString label;  // volume name, may be empty
};

// Where a drive list takes its drives from. Tests supply their own folders
// and readiness.
struct DriveSource {
  std::function<QList<DriveVolume>()> volumes;
  std::function<bool(const QString& root)> isReady;
};

// The system's mounted volumes through Qt's storage information.
DriveSource SystemDriveSource();

class DriveListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveListBox(QWidget* parent = nullptr);

  // Replaces the source and reads the list again.
  void setDriveSource(DriveSource source);
  // Reads the volumes again, keeping the chosen drive.
  void refresh();

  // Root folder of the chosen drive.
  QString drive() const { return drive_; }
  // Chooses the drive that holds `path` (the longest matching root) without
  // emitting driveChanged.
  void setDriveOf(const QString& path);
  // Goes back to the drive chosen before the last driveChanged, without
  // emitting it again.
  void revertChoice();
  bool isReady(const QString& root) const;

 signals:
  // The user chose a drive in the list (also the one already chosen).
  void driveChanged(const QString& root);

 protected:
  void showPopup() override;

 private:
  void onActivated(int index);
  void fill();
  void selectRoot(const QString& root);

  DriveSource source_;
  QList<DriveVolume> volumes_;
  QString drive_;
  QString previous_;
};

}  // namespace tarvelo
