#pragma once
// Files and folders that Tarvelo leaves beside its data while it writes:
// temporary files (".M-5uri.DAT.<pid>-<n>.tmp"), staged new contents and a
// new year being built (".<name>.<pid>-<n>.new"). Those whose process is gone
// are leftovers of an interrupted run; nothing else is ever removed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// The process id in a name of ours, or nullopt for any other name.
std::optional<long> OwnSideFileProcess(std::string_view name);

// Removes from `dir` (not below it) every file or folder of ours whose process
// no longer runs. Staged files are kept while a journal of an unfinished
// change lies in `dir`. Returns the names removed; errors are skipped (the
// leftover is tried again next time).
std::vector<std::string> RemoveStaleSideFiles(const std::filesystem::path& dir);

}  // namespace tarvelo
