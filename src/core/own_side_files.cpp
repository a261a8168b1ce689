#include "core/own_side_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/file_set_change.h"

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

bool AllDigits(std::string_view text) {
  if (text.empty() || text.size() > 18) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// True when no process of that id exists any more. A process that exists but
// belongs to someone else (EPERM) counts as running.
bool ProcessGone(long pid) {
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<long> OwnSideFileProcess(std::string_view name) {
  // "." + base + "." + pid + "-" + counter + (".tmp" | ".new")
  if (name.size() < 2 || name.front() != '.') return std::nullopt;
  if (!name.ends_with(".tmp") && !name.ends_with(".new")) return std::nullopt;
  name.remove_suffix(4);
  const std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  const std::string_view id = name.substr(dot + 1);
  const std::size_t dash = id.find('-');
  if (dash == std::string_view::npos || !AllDigits(id.substr(0, dash)) || !AllDigits(id.substr(dash + 1)))
    return std::nullopt;
  return std::stol(std::string(id.substr(0, dash)));
}

std::vector<std::string> RemoveStaleSideFiles(const fs::path& dir) {
  std::vector<std::string> removed;
  std::error_code ec;
  // While a change waits to be finished its staged files must stay.
  const bool changePending = fs::exists(fs::symlink_status(dir / kChangeJournalName, ec));
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::optional<long> pid = OwnSideFileProcess(name);
    if (!pid || (changePending && name.ends_with(".new")) || !ProcessGone(*pid)) continue;
    stale.push_back(it->path());
  }
  for (const fs::path& path : stale) {
    std::error_code removeError;
    const fs::file_status status = fs::symlink_status(path, removeError);
    // A folder of ours is a new year that was being built; only that kind of
    // name is ever removed with what it holds.
    if (fs::is_directory(status) && path.filename().string().ends_with(".new"))
      fs::remove_all(path, removeError);
    else if (!fs::is_directory(status))
      fs::remove(path, removeError);
    else
      continue;
    if (!removeError) removed.push_back(path.filename().string());
  }
  return removed;
}

}  // namespace tarvelo
