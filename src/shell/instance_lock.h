#pragma once
// One running copy per program folder: a second copy would overwrite the
// first one's postings. The lock is an exclusive lock of the system on a file
// beside the program, held as long as the program runs. The system drops it
// when the process ends in any way (also a crash), so a file left behind,
// even by a copy on another computer, never blocks the next start.
#include <QString>

namespace tarvelo {

class InstanceLock {
 public:
  // `appDir`: the program folder (with or without a trailing '/').
  explicit InstanceLock(const QString& appDir);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this copy may run. Otherwise refusal() is the message for the user.
  bool acquire();
  const QString& refusal() const { return refusal_; }

 private:
  QString appDir_;
  int fd_ = -1;
  QString refusal_;
};

}  // namespace tarvelo
