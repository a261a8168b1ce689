#pragma once
// Backup of a year folder: every file whose name ends in ".DAT" (letter case
// not significant; "adl.dat" and "invoice.dat" among them) is copied into the
// destination folder, replacing files of the same names there; the kept
// invoice copies of "請求書控" and their index follow into the same folder of
// the destination.
#include <filesystem>
#include <string>
#include <vector>

namespace tarvelo {

struct BackupResult {
  std::string problem;              // the copy could not start at all
  std::vector<std::string> copied;  // file names, in the order copied
  std::vector<std::string> notCopied;
  std::string firstError;  // why the first of notCopied failed
  std::string unconfirmed;  // a copy in place whose flush to disk was not confirmed
  bool complete() const { return problem.empty() && !copied.empty() && notCopied.empty(); }
};

// Copies each ".DAT" file of `source` into `destination` through the one safe
// write, one by one, each with the modification time of its source; a file that fails does not stop the others. A file that
// exists in the destination under another letter case is replaced, not
// shadowed. Nothing is copied when there is no ".DAT" file, when a folder is
// missing, or when both name the same folder. Of "請求書控" each copy not yet
// in the destination's "請求書控" is added (one there is never replaced: it
// is a kept copy), and then the index "一覧.csv" is copied, or joined with
// the destination's when it has one: it keeps every line it has and gains
// the source's lines it lacks, so that no line is lost in either direction.
// They are listed as "請求書控/<name>"; a "請求書控" that cannot be listed is
// listed as not copied under its own name.
BackupResult CopyDatFiles(const std::filesystem::path& source, const std::filesystem::path& destination);

// The message for a copy that is not complete: what was and was not copied.
std::string BackupFailureMessage(const BackupResult& result);

}  // namespace tarvelo
