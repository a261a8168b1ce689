#pragma once
// The one place that touches data files on disk.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The whole file, or nullopt when it does not exist. Throws ReadFailed when it
// exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same into `bytes`, whose storage is reused (a loader of many files reads
// them all into one buffer); false, with `bytes` unchanged, when the file does
// not exist.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// The one safe whole-file write: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over `path`. A failure
// before the rename throws FileError (naming the file) and leaves an existing
// file byte for byte as it was; the temporary file is removed. A failure to
// flush the folder after the rename throws SavedUnconfirmed: the new file is
// in place. `modified`, when given, becomes the file's modification time.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                    const std::timespec* modified = nullptr);

// Flushes the folder itself, so that renames and removals in it are durable.
// A file system that cannot flush a folder (EINVAL) counts as flushed.
// Returns 0, or the errno of the failure.
int SyncFolder(const std::filesystem::path& dir);

// A fresh name beside `target` that marks the file as ours and as belonging
// to this process: "." + name + "." + pid + "-" + counter + suffix. Temporary
// files use ".tmp", staged new contents and folders ".new". Nothing is created.
std::filesystem::path OwnSidePath(const std::filesystem::path& target, std::string_view suffix);

// Japanese words for a system error number (no space, no permission, ...).
std::string SystemErrorText(int error);

// The file in `dir` whose name equals `name` without regard to ASCII letter
// case, when one exists; otherwise dir / name (the name a new file gets).
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& dir, const std::string& name);

// Test seam: when set, called with the temporary file's path after its bytes
// were written and before it is flushed and renamed; a throw from it makes the
// write fail as a full disk would. Pass nullptr to clear.
void SetWriteFaultForTesting(std::function<void(const std::filesystem::path&)> fault);

// Test seam: when set, its result replaces the outcome of flushing a folder
// (0, or the errno the flush would report). Pass nullptr to clear.
void SetFolderSyncFaultForTesting(std::function<int(const std::filesystem::path&)> fault);

// Display form of a path for messages (UTF-8).
std::string PathText(const std::filesystem::path& path);

}  // namespace tarvelo
