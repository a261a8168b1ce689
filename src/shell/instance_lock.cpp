#include "shell/instance_lock.h"

#include <QDir>

namespace tarvelo {

InstanceLock::InstanceLock(const QString& appDir)
    : appDir_(appDir), lock_(std::make_unique<QLockFile>(QDir(appDir).filePath(QStringLiteral("tarvelo.lock")))) {
  // Age alone never makes the lock stale (a run may last all day); a lock
  // whose process no longer exists is always stale.
  lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::acquire() {
  if (lock_->tryLock(0)) return true;
  switch (lock_->error()) {
    case QLockFile::LockFailedError:
      refusal_ = QString::fromUtf8("Tarvelo はすでに起動しています。\n"
                                   "同じフォルダーのデータを二つの画面で同時に書き換えることはできません。\n"
                                   "先に起動している Tarvelo の画面をお使いください。");
      break;
    case QLockFile::PermissionError:
      refusal_ = QString::fromUtf8("プログラムのフォルダー %1 に書き込めないため、Tarvelo を起動できません。")
                     .arg(QDir::toNativeSeparators(appDir_));
      break;
    default:
      refusal_ = QString::fromUtf8("プログラムのフォルダー %1 を確かめられないため、Tarvelo を起動できません。")
                     .arg(QDir::toNativeSeparators(appDir_));
      break;
  }
  return false;
}

}  // namespace tarvelo
