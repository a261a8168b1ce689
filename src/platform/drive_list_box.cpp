/*
 * Fills a combo box with the volumes of a DriveSource, by default Qt's mounted volumes without
 * kernel and system mounts. drive_ holds the chosen root and previous_ the one before the user's
 * last choice. fill reads, sorts and lists the volumes, each root stored under kRootRole, and
 * selectRoot marks the item of a root. Both block signals, so only a user's activation emits
 * driveChanged.
 */
#include "platform/drive_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>

namespace tarvelo {

namespace {

// The root kept apart from the item's text, which may carry a label.
constexpr int kRootRole = Qt::UserRole + 1;

QString CleanRoot(const QString& path) {
  QString clean = QDir::cleanPath(path);
  if (clean.size() > 1 && clean.endsWith('/')) clean.chop(1);
  return clean;
}

// Kernel and system mounts that hold no user data.
bool IsSystemMount(const QStorageInfo& info) {
  static const QStringList kTypes = {"proc",     "sysfs",     "devtmpfs", "devpts",     "cgroup",      "cgroup2",
                                     "mqueue",   "debugfs",   "tracefs",  "securityfs", "pstore",      "bpf",
                                     "autofs",   "hugetlbfs", "configfs", "fusectl",    "binfmt_misc", "squashfs",
                                     "efivarfs", "nsfs",      "ramfs",    "rpc_pipefs"};
  if (kTypes.contains(QString::fromLatin1(info.fileSystemType()))) return true;
  const QString root = info.rootPath();
  for (const char* prefix : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/etc"}) {
    const QString p = QString::fromLatin1(prefix);
    // Roots at or under these folders are left out, except media mounted under /run/media/.
    if ((root == p || root.startsWith(p + '/')) && !root.startsWith(QStringLiteral("/run/media/"))) return true;
  }
  return !QFileInfo(root).isDir();
}

bool SystemIsReady(const QString& root) {
  const QFileInfo folder(root);
  if (!folder.isDir() || !folder.isReadable()) return false;
  const QStorageInfo info(root);
  // Ready only when the mount Qt finds for the folder has that very root, so a folder left behind
  // by an unmounted volume, lying on the parent mount, is not ready.
  return info.isValid() && info.isReady() && CleanRoot(info.rootPath()) == CleanRoot(root);
}

QList<DriveVolume> SystemVolumes() {
  QList<DriveVolume> out;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
    if (!info.isValid() || IsSystemMount(info)) continue;
    const QString root = CleanRoot(info.rootPath());
    // A root mounted more than once is listed once.
    if (std::any_of(out.begin(), out.end(), [&](const DriveVolume& v) { return v.root == root; })) continue;
    const QString name = info.name();
    // A name that only repeats the root's last part is dropped: "/media/taro/USB" named "USB"
    // shows no label.
    out.push_back({root, name == QFileInfo(root).fileName() ? QString() : name});
  }
  return out;
}

}  // namespace

DriveSource SystemDriveSource() { return {&SystemVolumes, &SystemIsReady}; }

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent), source_(SystemDriveSource()) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  connect(this, &QComboBox::activated, this, &DriveListBox::onActivated);
  fill();
  setDriveOf(QDir::currentPath());
}

void DriveListBox::setDriveSource(DriveSource source) {
  source_ = std::move(source);
  fill();
  setDriveOf(drive_.isEmpty() ? QDir::currentPath() : drive_);
}

void DriveListBox::refresh() {
  fill();
  selectRoot(drive_);
}

bool DriveListBox::isReady(const QString& root) const { return source_.isReady && source_.isReady(root); }

void DriveListBox::setDriveOf(const QString& path) {
  const QString clean = CleanRoot(path);
  QString best;
  for (const DriveVolume& v : volumes_) {
    // "/" holds every path, and the '/' after a root keeps "/media/USB2" out of "/media/USB". The
    // longest holder wins: "/media/USB/docs" picks "/media/USB" over "/".
    const bool holds = v.root == "/" || clean == v.root || clean.startsWith(v.root + '/');
    if (holds && v.root.size() > best.size()) best = v.root;
  }
  // With no holder the first volume is taken; with no volumes drive_ becomes empty.
  if (best.isEmpty() && !volumes_.isEmpty()) best = volumes_.front().root;
  // previous_ follows, so revertChoice comes back here.
  drive_ = previous_ = best;
  selectRoot(best);
}

void DriveListBox::revertChoice() {
  drive_ = previous_;
  selectRoot(drive_);
}

void DriveListBox::showPopup() {
  refresh();
  QComboBox::showPopup();
}

void DriveListBox::onActivated(int index) {
  const QString root = itemData(index, kRootRole).toString();
  if (root.isEmpty()) return;
  previous_ = drive_;
  drive_ = root;
  emit driveChanged(root);
}

void DriveListBox::fill() {
  // clear and addItem move the current index; blocked, they emit nothing.
  const QSignalBlocker block(this);
  volumes_ = source_.volumes ? source_.volumes() : QList<DriveVolume>{};
  std::sort(volumes_.begin(), volumes_.end(),
            [](const DriveVolume& a, const DriveVolume& b) { return a.root.compare(b.root, Qt::CaseInsensitive) < 0; });
  // A chosen drive that is gone stays in the list, so choosing it again says
  // that it is not ready instead of silently showing another drive.
  if (!drive_.isEmpty() &&
      std::none_of(volumes_.begin(), volumes_.end(), [&](const DriveVolume& v) { return v.root == drive_; }))
    volumes_.push_back({drive_, {}});
  clear();
  for (const DriveVolume& v : volumes_) {
    const QString text = v.label.isEmpty() ? v.root : v.root + QStringLiteral("  [") + v.label + ']';
    addItem(text);
    setItemData(count() - 1, v.root, kRootRole);
    setItemData(count() - 1, text, Qt::ToolTipRole);
  }
}

void DriveListBox::selectRoot(const QString& root) {
  const QSignalBlocker block(this);
  // A root not listed gives -1, which leaves no item shown.
  setCurrentIndex(findData(root, kRootRole));
}

}  // namespace tarvelo
