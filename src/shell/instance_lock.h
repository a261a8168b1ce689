#pragma once
// One running copy per program folder: a second copy would overwrite the
// first one's postings. The lock is a file beside the program; it is released
// when the program ends, and a lock left behind by a crashed copy is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

namespace tarvelo {

class InstanceLock {
 public:
  // `appDir`: the program folder (with or without a trailing '/').
  explicit InstanceLock(const QString& appDir);
  ~InstanceLock();

  // True when this copy may run. Otherwise refusal() is the message for the user.
  bool acquire();
  const QString& refusal() const { return refusal_; }

 private:
  QString appDir_;
  std::unique_ptr<QLockFile> lock_;
  QString refusal_;
};

}  // namespace tarvelo
