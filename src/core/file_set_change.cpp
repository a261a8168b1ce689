#include "core/file_set_change.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/error.h"
#include "core/file_io.h"
#include "core/own_side_files.h"
#include "core/messages.h"

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

constexpr std::string_view kJournalHeader = "Tarvelo file set change 1\n";
constexpr std::string_view kJournalEnd = "end\n";

struct Pair {
  std::string staged;  // our new file beside the target
  std::string target;
};

std::function<void(const std::string&)>& StepHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void Step(const std::string& name) {
  if (const auto& hook = StepHook()) hook(name);
}

std::string JournalText(const std::vector<Pair>& pairs) {
  std::string text(kJournalHeader);
  for (const Pair& pair : pairs) text += pair.staged + "\t" + pair.target + "\n";
  text += kJournalEnd;
  return text;
}

// A plain name inside the folder: no separator, not "." or "..".
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::optional<std::vector<Pair>> ParseJournal(std::string_view text) {
  if (!text.starts_with(kJournalHeader) || !text.ends_with(kJournalEnd)) return std::nullopt;
  text.remove_prefix(kJournalHeader.size());
  text.remove_suffix(kJournalEnd.size());
  std::vector<Pair> pairs;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    Pair pair{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
    // Only our own staged files are ever renamed, and only onto plain names.
    if (!IsPlainName(pair.staged) || !IsPlainName(pair.target) || !pair.staged.ends_with(".new") ||
        !OwnSideFileProcess(pair.staged))
      return std::nullopt;
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

// A change left by an earlier run that cannot be finished now.
FileError LeftUnfinished(Reason reason, int systemError = 0) {
  return FileError(UnfinishedChange(Unfinished::LeftByEarlierRun, reason, systemError));
}

// A rename of the change in progress failed; the errno.
struct RenameFailure {
  int error;
};

void RemoveQuietly(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

// Renames every staged file that still exists over its target.
void PutInPlace(const fs::path& dir, const std::vector<Pair>& pairs, std::vector<std::string>* done) {
  for (const Pair& pair : pairs) {
    const fs::path staged = dir / pair.staged;
    if (std::rename(staged.c_str(), (dir / pair.target).c_str()) != 0) {
      // Renamed before the interruption: nothing left to do for this pair.
      if (errno == ENOENT) continue;
      throw RenameFailure{errno};
    }
    if (done) done->push_back(pair.target);
    Step("renamed " + pair.target);
  }
}

}  // namespace

std::vector<std::string> FinishInterruptedChange(const fs::path& dir) {
  const fs::path journal = dir / kChangeJournalName;
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(journal);
  } catch (const FileError&) {
    throw LeftUnfinished(Reason::Other);
  }
  if (!text) return {};
  const std::optional<std::vector<Pair>> pairs = ParseJournal(*text);
  if (!pairs) throw LeftUnfinished(Reason::Damaged);

  std::vector<std::string> done;
  try {
    PutInPlace(dir, *pairs, &done);
  } catch (const RenameFailure& failure) {
    throw LeftUnfinished(ReasonOfSystemError(failure.error), failure.error);
  }
  // The renames must be on disk before the journal that records them goes.
  if (const int error = SyncFolder(dir); error != 0) throw LeftUnfinished(ReasonOfSystemError(error), error);
  if (std::remove(journal.c_str()) != 0 && errno != ENOENT)
    throw LeftUnfinished(ReasonOfSystemError(errno), errno);
  SyncFolder(dir);  // a journal that comes back only repeats finished renames
  return done;
}

void ReplaceFilesTogether(const fs::path& dir, const std::vector<FileReplacement>& files) {
  // A change left by an earlier run comes first, so the two never mix.
  FinishInterruptedChange(dir);

  std::vector<Pair> pairs;
  const auto removeStaged = [&] {
    for (const Pair& pair : pairs) RemoveQuietly(dir / pair.staged);
  };
  const auto notSaved = [&](const std::string& detail) {
    removeStaged();
    return FileError(detail);
  };

  for (const FileReplacement& file : files) {
    const fs::path target = dir / file.name;
    const fs::path staged = OwnSidePath(target, ".new");
    pairs.push_back({staged.filename().string(), file.name});
    try {
      WriteWholeFile(staged, file.bytes);
      // The new file keeps the permissions of the one it replaces.
      struct stat old {};
      if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::chmod(staged.c_str(), old.st_mode & 07777);
    } catch (const SaveFailed& e) {
      // Told for the data file itself, which keeps its contents.
      std::error_code ec;
      throw notSaved(FileMessage(target, Situation::CannotSave, e.systemError, fs::exists(target, ec)));
    } catch (const Error& e) {
      throw notSaved(std::string(e.what()));
    }
    Step("staged " + file.name);
  }

  bool unconfirmed = false;
  try {
    WriteWholeFile(dir / kChangeJournalName, JournalText(pairs));
  } catch (const SavedUnconfirmed&) {
    unconfirmed = true;  // the journal is in place: the change is made
  } catch (const Error& e) {
    RemoveQuietly(dir / kChangeJournalName);
    throw notSaved(std::string(e.what()));
  }
  Step("journal");

  try {
    PutInPlace(dir, pairs, nullptr);
  } catch (const RenameFailure& failure) {
    throw ChangeNotFinished(
        UnfinishedChange(Unfinished::JustMade, ReasonOfSystemError(failure.error), failure.error));
  }
  // The journal goes only once the renames are on disk; otherwise it stays
  // for the next opening, which repeats what is missing.
  if (const int error = SyncFolder(dir); error != 0)
    throw SavedUnconfirmed(FilesSavedUnconfirmed(ReasonOfSystemError(error), error));
  RemoveQuietly(dir / kChangeJournalName);
  if (SyncFolder(dir) != 0) unconfirmed = true;
  Step("done");
  if (unconfirmed)
    throw SavedUnconfirmed(FilesSavedUnconfirmed(Reason::Other));
}

void SetFileSetStepHookForTesting(std::function<void(const std::string&)> hook) { StepHook() = std::move(hook); }

}  // namespace tarvelo
