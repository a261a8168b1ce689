#include "shell/instance_lock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/file_io.h"

namespace tarvelo {

InstanceLock::InstanceLock(const QString& appDir) : appDir_(appDir) {}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

bool InstanceLock::acquire() {
  const QByteArray path = QFile::encodeName(QDir(appDir_).filePath(QStringLiteral("tarvelo.lock")));
  fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  int error = fd_ < 0 ? errno : 0;
  if (fd_ >= 0) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    error = errno;
    ::close(fd_);
    fd_ = -1;
  }
  if (error == EWOULDBLOCK) {
    refusal_ = QString::fromUtf8("Tarvelo はすでに起動しています。\n"
                                 "同じフォルダーのデータを二つの画面で同時に書き換えることはできません。\n"
                                 "先に起動している Tarvelo の画面をお使いください。");
  } else if (error == EROFS) {
    refusal_ = QString::fromUtf8("プログラムのフォルダー %1 は読み取り専用の場所（書き込みできないディスクなど）にあるため、"
                                 "Tarvelo を起動できません。\n"
                                 "年度のデータはこのフォルダーに保存します。書き込みできる場所にプログラムを置いてください。")
                   .arg(QDir::toNativeSeparators(appDir_));
  } else if (error == EACCES || error == EPERM) {
    refusal_ = QString::fromUtf8("プログラムのフォルダー %1 への書き込みが許可されていないため、Tarvelo を起動できません。\n"
                                 "年度のデータはこのフォルダーに保存します。書き込みできるフォルダーにプログラムを置いてください。")
                   .arg(QDir::toNativeSeparators(appDir_));
  } else {
    refusal_ = QString::fromUtf8("プログラムのフォルダー %1 を確かめられないため、Tarvelo を起動できません（%2）。")
                   .arg(QDir::toNativeSeparators(appDir_), QString::fromStdString(SystemErrorText(error)));
  }
  return false;
}

}  // namespace tarvelo
