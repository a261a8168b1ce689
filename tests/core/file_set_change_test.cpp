// Several files changed all together: a crash at any step, the journal's
// recovery, and the removal of leftovers of dead processes.
#include "core/file_set_change.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "core/error.h"
#include "core/file_io.h"
#include "core/own_side_files.h"
#include "fixtures/killed_child.h"
#include "fixtures/year_folder.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::FolderBytes;

using Files = std::map<std::string, std::string>;

std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Thirteen month files of a kind with contents that tell old from new.
Files ThirteenFiles(const std::string& version) {
  Files files;
  for (int m = 0; m <= 12; ++m)
    files["M-" + std::to_string(m) + "uri.DAT"] = "\"" + version + "\",\"外現**\"\r\n" + std::to_string(m) + ",0\r\n";
  return files;
}

std::vector<FileReplacement> Replacements(const Files& files) {
  std::vector<FileReplacement> out;
  for (const auto& [name, bytes] : files) out.push_back({name, bytes});
  return out;
}

void WriteFiles(const fs::path& dir, const Files& files) {
  for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
}

void ClearHooks() {
  SetWriteFaultForTesting(nullptr);
  SetFileSetStepHookForTesting(nullptr);
  SetFolderSyncFaultForTesting(nullptr);
}

// --- a crash at every step ---------------------------------------------------

struct CrashCase {
  const char* label;
  bool filesExistBefore;
};

class FileSetCrash : public ::testing::TestWithParam<CrashCase> {
 protected:
  void TearDown() override { ClearHooks(); }
};

// A child process writes thirteen files together and is killed (SIGKILL) at
// the k-th step: each temporary file written, each new file made durable, the
// journal, each rename, the end. After the recovery that opening a folder
// runs, the folder holds exactly the thirteen old files or the thirteen new
// ones, and nothing else.
TEST_P(FileSetCrash, TheFolderIsWhollyOldOrWhollyNewAfterRecovery) {
  const CrashCase& c = GetParam();
  const Files before = c.filesExistBefore ? ThirteenFiles("old") : Files{};
  const Files after = ThirteenFiles("new");
  bool sawNewState = false;
  bool sawOldState = false;

  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE("killed at step " + std::to_string(killAt));
    fixtures::TempAppDir app;
    const fs::path dir = app.yearDir("2003");
    WriteFiles(dir, before);

    const bool finished = fixtures::RunKilledAtStep(killAt, [&] {
      ReplaceFilesTogether(dir, Replacements(after));
      return true;
    });
    ASSERT_FALSE(::testing::Test::HasFailure());

    FinishInterruptedChange(dir);
    RemoveStaleSideFiles(dir);
    const Files now = FolderBytes(dir);
    ASSERT_EQ(NamesIn(dir).size(), now.size()) << "a folder or link was left";
    if (now == after) {
      sawNewState = true;
    } else {
      ASSERT_EQ(now, before) << "neither the old nor the new state";
      // Once the new state has shown, a later kill can never bring back the old.
      ASSERT_FALSE(sawNewState);
      sawOldState = true;
    }
    if (finished) break;
    ASSERT_LT(killAt, 200) << "the change never finished";
  }
  EXPECT_TRUE(sawOldState);
  EXPECT_TRUE(sawNewState);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSetCrash,
                         ::testing::Values(CrashCase{"ReplacingThirteenFiles", true},
                                           CrashCase{"CreatingThirteenFiles", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- the change in one process -------------------------------------------------

class FileSetChange : public ::testing::Test {
 protected:
  void TearDown() override { ClearHooks(); }
  fixtures::TempAppDir app_;
  fs::path dir_ = app_.yearDir("2003");
};

TEST_F(FileSetChange, AFailureBeforeTheJournalChangesNothingAndLeavesNothing) {
  WriteFiles(dir_, ThirteenFiles("old"));
  int writes = 0;
  SetWriteFaultForTesting([&writes](const fs::path&) {
    if (++writes == 13) throw std::runtime_error("ディスクの空き容量が足りません");
  });
  try {
    ReplaceFilesTogether(dir_, Replacements(ThirteenFiles("new")));
    FAIL() << "no error";
  } catch (const SavedUnconfirmed&) {
    FAIL() << "reported as saved";
  } catch (const FileError& e) {
    // Told for the data file, which keeps its contents, not for the staged file.
    EXPECT_NE(std::string(e.what()).find("を保存できません（空き容量が足りません）。ファイルは前の内容のまま残っています。"),
              std::string::npos)
        << e.what();
    EXPECT_EQ(std::string(e.what()).find(".new"), std::string::npos) << e.what();
  }
  EXPECT_EQ(FolderBytes(dir_), ThirteenFiles("old"));
  EXPECT_EQ(NamesIn(dir_).size(), 13u);
}

// The folder's flush after the renames fails: everything is in place, and the
// error says saved-but-unconfirmed, never "not saved". A file system that
// cannot flush folders at all (EINVAL) is no error.
TEST_F(FileSetChange, AFolderFlushFailureAfterTheRenamesIsSavedButUnconfirmed) {
  WriteFiles(dir_, ThirteenFiles("old"));
  bool committed = false;
  SetFileSetStepHookForTesting([&committed](const std::string& step) { committed = committed || step == "journal"; });
  SetFolderSyncFaultForTesting([&committed](const fs::path&) { return committed ? EIO : 0; });
  EXPECT_THROW(ReplaceFilesTogether(dir_, Replacements(ThirteenFiles("new"))), SavedUnconfirmed);
  EXPECT_EQ(FolderBytes(dir_).size(), 14u) << "the journal stays for the next opening";
  SetFolderSyncFaultForTesting(nullptr);
  FinishInterruptedChange(dir_);
  EXPECT_EQ(FolderBytes(dir_), ThirteenFiles("new"));

  SetFolderSyncFaultForTesting([](const fs::path&) { return EINVAL; });
  EXPECT_NO_THROW(ReplaceFilesTogether(dir_, Replacements(ThirteenFiles("newer"))));
  EXPECT_EQ(FolderBytes(dir_), ThirteenFiles("newer"));
}

// --- recovery from a journal -----------------------------------------------------

// A journal as a killed change leaves it: `staged` names the files still
// waiting beside their targets.
void LeaveInterruptedChange(const fs::path& dir, long pid, const std::vector<std::string>& waiting,
                            const std::vector<std::string>& alreadyRenamed) {
  std::string journal = "Tarvelo file set change 1\n";
  int n = 0;
  for (const std::string& target : alreadyRenamed)
    journal += "." + target + "." + std::to_string(pid) + "-" + std::to_string(n++) + ".new\t" + target + "\n";
  for (const std::string& target : waiting) {
    const std::string staged = "." + target + "." + std::to_string(pid) + "-" + std::to_string(n++) + ".new";
    std::ofstream(dir / staged, std::ios::binary) << "new " << target;
    journal += staged + "\t" + target + "\n";
  }
  journal += "end\n";
  std::ofstream(dir / kChangeJournalName, std::ios::binary) << journal;
}

TEST_F(FileSetChange, RecoveryFinishesWhatTheJournalRecords) {
  WriteFiles(dir_, {{"M-1uri.DAT", "new M-1uri.DAT"}, {"M-2uri.DAT", "old"}, {"M-3uri.DAT", "old"}});
  LeaveInterruptedChange(dir_, fixtures::DeadProcessId(), {"M-2uri.DAT", "M-3uri.DAT"}, {"M-1uri.DAT"});

  EXPECT_EQ(FinishInterruptedChange(dir_), (std::vector<std::string>{"M-2uri.DAT", "M-3uri.DAT"}));
  EXPECT_EQ(FolderBytes(dir_), (Files{{"M-1uri.DAT", "new M-1uri.DAT"},
                                      {"M-2uri.DAT", "new M-2uri.DAT"},
                                      {"M-3uri.DAT", "new M-3uri.DAT"}}));
  EXPECT_EQ(FinishInterruptedChange(dir_), std::vector<std::string>{}) << "a second recovery has nothing to do";
}

struct DamagedJournal {
  const char* label;
  const char* text;
};

class DamagedJournalTest : public ::testing::TestWithParam<DamagedJournal> {};

// A journal that is not ours in every line renames nothing (it could name
// files anywhere) and is kept, with a message that names it.
TEST_P(DamagedJournalTest, RenamesNothingAndSaysSo) {
  fixtures::TempAppDir app;
  const fs::path dir = app.yearDir("2003");
  WriteFiles(dir, {{"M-1uri.DAT", "old"}, {".M-1uri.DAT.1-0.new", "new"}, {"other.txt", "x"}});
  std::ofstream(dir / kChangeJournalName, std::ios::binary) << GetParam().text;
  const Files before = FolderBytes(dir);
  try {
    FinishInterruptedChange(dir);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), UnfinishedChange(Unfinished::LeftByEarlierRun, Reason::Damaged));
  }
  EXPECT_EQ(FolderBytes(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedJournalTest,
    ::testing::Values(DamagedJournal{"CutShort", "Tarvelo file set change 1\n.M-1uri.DAT.1-0.new\tM-1uri.DAT\n"},
                      DamagedJournal{"NotOurs", "something else\nend\n"},
                      DamagedJournal{"TargetOutsideTheFolder",
                                     "Tarvelo file set change 1\n.M-1uri.DAT.1-0.new\t../M-1uri.DAT\nend\n"},
                      DamagedJournal{"SourceNotStagedByUs", "Tarvelo file set change 1\nother.txt\tM-1uri.DAT\nend\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// --- leftovers of dead processes -----------------------------------------------

struct Leftover {
  const char* label;
  std::string name;  // "<dead>" stands for a process that has ended, "<self>" for this one
  bool folder;
  bool removed;
};

std::string WithPid(std::string name, long dead) {
  for (const auto& [mark, pid] : {std::pair{std::string("<dead>"), dead}, std::pair{std::string("<self>"),
                                                                                  static_cast<long>(getpid())}})
    if (const auto at = name.find(mark); at != std::string::npos) name.replace(at, mark.size(), std::to_string(pid));
  return name;
}

class StaleSideFiles : public ::testing::TestWithParam<Leftover> {};

TEST_P(StaleSideFiles, OnlyOursOfAnEndedProcessIsRemoved) {
  const Leftover& c = GetParam();
  fixtures::TempAppDir app;
  const fs::path dir = app.yearDir("2003");
  std::ofstream(dir / "M-5uri.DAT") << "data";
  const std::string name = WithPid(c.name, fixtures::DeadProcessId());
  if (c.folder) {
    fs::create_directory(dir / name);
    std::ofstream(dir / name / "adl.dat") << "x";
  } else {
    std::ofstream(dir / name) << "x";
  }
  RemoveStaleSideFiles(dir);
  EXPECT_EQ(fs::exists(dir / name), !c.removed) << name;
  EXPECT_TRUE(fs::exists(dir / "M-5uri.DAT"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleSideFiles,
    ::testing::Values(Leftover{"TemporaryFileOfAnEndedProcess", ".M-5uri.DAT.<dead>-3.tmp", false, true},
                      Leftover{"StagedFileOfAnEndedProcess", ".M-5uri.DAT.<dead>-0.new", false, true},
                      Leftover{"NewYearFolderOfAnEndedProcess", ".2004.<dead>-0.new", true, true},
                      Leftover{"TemporaryFileOfThisProcess", ".M-5uri.DAT.<self>-3.tmp", false, false},
                      Leftover{"FolderWithATemporaryName", ".2004.<dead>-0.tmp", true, false},
                      Leftover{"HiddenFileOfTheUser", ".notes", false, false},
                      Leftover{"NoLeadingDot", "M-5uri.DAT.<dead>-3.tmp", false, false},
                      Leftover{"NotANumber", ".M-5uri.DAT.12a-3.tmp", false, false},
                      Leftover{"OtherEnding", ".M-5uri.DAT.<dead>-3.bak", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// While a journal waits to be finished, the staged files it names stay even
// though their process has ended.
TEST(StaleSideFilesWithJournal, StagedFilesOfAPendingChangeStay) {
  fixtures::TempAppDir app;
  const fs::path dir = app.yearDir("2003");
  LeaveInterruptedChange(dir, fixtures::DeadProcessId(), {"M-2uri.DAT"}, {});
  const Files before = FolderBytes(dir);
  RemoveStaleSideFiles(dir);
  EXPECT_EQ(FolderBytes(dir), before);
}

}  // namespace
}  // namespace tarvelo
