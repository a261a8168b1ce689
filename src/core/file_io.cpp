#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "core/error.h"
#include "core/messages.h"

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

std::function<void(const fs::path&)>& WriteFault() {
  static std::function<void(const fs::path&)> fault;
  return fault;
}

std::function<int(const fs::path&)>& FolderSyncFault() {
  static std::function<int(const fs::path&)> fault;
  return fault;
}

[[noreturn]] void ThrowReadError(const fs::path& path, int error) {
  throw ReadFailed(FileMessage(path, Situation::CannotRead, error), error);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  // Closes now; false (with errno set) when the close reports an error.
  bool close() {
    if (fd_ < 0) return true;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

// Why a save failed, in words for the message.
struct SaveFailure {
  int error;  // the errno; ENOSPC for a failure injected by a test
};

[[noreturn]] void FailSave(int error) { throw SaveFailure{error}; }

// The temporary file beside the target; removed again unless it was renamed.
class TempFile {
 public:
  explicit TempFile(const fs::path& target) {
    for (int attempt = 0;; ++attempt) {
      path_ = OwnSidePath(target, ".tmp");
      const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        fd_.reset(fd);
        return;
      }
      if (errno != EEXIST || attempt == 100) FailSave(errno);
    }
  }
  ~TempFile() {
    fd_.close();
    if (!renamed_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const fs::path& path() const { return path_; }
  int fd() const { return fd_.get(); }
  void close() {
    if (!fd_.close()) FailSave(errno);
  }
  void renameOver(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) FailSave(errno);
    renamed_ = true;
  }

 private:
  fs::path path_;
  FileDescriptor fd_{-1};
  bool renamed_ = false;
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      FailSave(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return std::nullopt;
  return bytes;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    ThrowReadError(path, errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowReadError(path, errno);
  if (S_ISDIR(info.st_mode)) ThrowReadError(path, EISDIR);

  // One byte more than the size, so that the end shows without growing the
  // buffer; it grows only for a file that grew or reports no size.
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowReadError(path, errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return true;
}

std::string SystemErrorText(int error) { return ReasonText(ReasonOfSystemError(error), Situation::CannotSave); }

fs::path OwnSidePath(const fs::path& target, std::string_view suffix) {
  static std::atomic<unsigned> counter{0};
  std::string name(".");
  name.append(target.filename().string()).append(".").append(std::to_string(::getpid()));
  name.append("-").append(std::to_string(counter++)).append(suffix);
  return FolderOf(target) / name;
}

int SyncFolder(const fs::path& dir) {
  FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  int error = ::fsync(fd.get()) == 0 ? 0 : errno;
  if (const auto& fault = FolderSyncFault()) error = fault(dir);
  // Some file systems cannot flush a folder at all; that is not a failure.
  return error == EINVAL ? 0 : error;
}

void WriteWholeFile(const fs::path& path, std::string_view bytes, const std::timespec* modified) {
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  try {
    TempFile temp(path);
    // The new file keeps the permissions of the one it replaces.
    if (existed) ::fchmod(temp.fd(), old.st_mode & 07777);
    WriteAll(temp.fd(), bytes);
    if (const auto& fault = WriteFault()) {
      try {
        fault(temp.path());
      } catch (...) {
        throw SaveFailure{ENOSPC};
      }
    }
    if (modified) {
      const std::timespec times[2] = {{0, UTIME_OMIT}, *modified};
      if (::futimens(temp.fd(), times) != 0) FailSave(errno);
    }
    if (::fsync(temp.fd()) != 0) FailSave(errno);
    temp.close();
    temp.renameOver(path);
  } catch (const SaveFailure& failure) {
    throw SaveFailed(FileMessage(path, Situation::CannotSave, failure.error, existed), failure.error);
  }
  // Makes the rename itself durable. The new file is in place whatever the
  // outcome, so a failure here is "saved, not confirmed".
  if (const int error = SyncFolder(FolderOf(path)); error != 0)
    throw SavedUnconfirmed(FileMessage(path, Situation::SavedUnconfirmed, error));
}

fs::path FindFileIgnoringCase(const fs::path& dir, const std::string& name) {
  const fs::path exact = dir / name;
  std::error_code error;
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  // Of several names that differ only in case, the first in byte order, so
  // the choice does not depend on the order of the folder listing.
  std::optional<std::string> found;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::string candidate = it->path().filename().string();
    if (EqualsIgnoringAsciiCase(candidate, name) && (!found || candidate < *found)) found = std::move(candidate);
  }
  return found ? dir / *found : exact;
}

void SetWriteFaultForTesting(std::function<void(const fs::path&)> fault) { WriteFault() = std::move(fault); }

void SetFolderSyncFaultForTesting(std::function<int(const fs::path&)> fault) { FolderSyncFault() = std::move(fault); }

std::string PathText(const fs::path& path) { return path.string(); }

}  // namespace tarvelo
