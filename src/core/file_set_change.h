#pragma once
// The one all-or-nothing change of several files in one folder.
//
// Every new file is first written beside its target under a name of our own
// and made durable; then a small journal naming the pairs is written (the
// moment the change counts as made); then each new file is renamed over its
// target and the journal is removed. A change interrupted before the journal
// leaves the old files and some stray new ones (removed as stale later); one
// interrupted after it is finished by FinishInterruptedChange, which every
// opening of a year folder runs before anything reads its files.
#include <filesystem>
#include <functional>

#include "core/error.h"
#include <string>
#include <vector>

namespace tarvelo {

// The journal's name inside the folder; hidden, and never a data file name.
inline constexpr const char* kChangeJournalName = ".tarvelo-change";

// The change is recorded (its journal is on disk) but some files could not be
// put in place yet; the next opening of the folder finishes it.
struct ChangeNotFinished : FileError {
  using FileError::FileError;
};

struct FileReplacement {
  std::string name;   // file name inside the folder, as it is (or will be) on disk
  std::string bytes;  // the new contents
};

// Replaces (or creates) every file of `files` in `dir` so that, after a crash
// at any moment and FinishInterruptedChange, the folder holds either all the
// old contents or all the new ones. Throws FileError when nothing changed (the
// old files are whole; the message names the file and the reason), SavedUnconfirmed when everything is in place but the
// disk did not confirm it, and ChangeNotFinished when the change is recorded
// but could not be finished now (it is finished at the next opening).
void ReplaceFilesTogether(const std::filesystem::path& dir, const std::vector<FileReplacement>& files);

// Finishes a change that a journal in `dir` records: renames every new file
// still waiting over its target, then removes the journal. Returns the names
// of the files put in place (empty when there was no journal). Throws
// FileError (in Japanese, naming the journal) when the journal is damaged or
// a file cannot be put in place; the journal is then kept.
std::vector<std::string> FinishInterruptedChange(const std::filesystem::path& dir);

// Test seam: called with a short name of each step of ReplaceFilesTogether
// ("staged M-1uri.DAT", "journal", "renamed M-1uri.DAT", "done"), after the
// step. Pass nullptr to clear.
void SetFileSetStepHookForTesting(std::function<void(const std::string& step)> hook);

}  // namespace tarvelo
