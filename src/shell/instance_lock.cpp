/*
 * Opens or creates tarvelo.lock in the program folder and takes an exclusive flock without
 * waiting; fd_ stays open until destruction to hold the lock, and on failure refusal_ holds the
 * user message.
 */
#include "shell/instance_lock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/messages.h"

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
    // With LOCK_NB a lock held elsewhere makes flock fail at once instead of waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    error = errno;
    ::close(fd_);
    fd_ = -1;
  }
  // EWOULDBLOCK means another copy holds the lock; any other errno, from open or flock, means the
  // folder is unusable.
  refusal_ = QString::fromStdString(error == EWOULDBLOCK
                                        ? AlreadyRunning()
                                        : ProgramFolderUnusable(QDir::toNativeSeparators(appDir_).toStdString(), error));
  return false;
}

}  // namespace tarvelo
