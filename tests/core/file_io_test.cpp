/*
 * Checks whole-file reading and writing, the Japanese texts for system error codes and the lookup
 * of a file name without regard to case. ReadWholeFile gives the bytes, or nullopt when the file
 * or its folder is missing. WriteWholeFile writes to a temporary file beside the target, renames
 * it into place and then flushes the folder; the tests reach the points between these steps
 * through two fault hooks. Every thrown message is checked to contain FileTitle of the target.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <set>
#include <stdexcept>

#include "core/error.h"
#include "fixtures/year_folder.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;

// Lists what a folder holds, so a test can tell that no temporary file was left behind.
std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Only checks that the file's title appears in the message; the wording around it is left free.
bool MessageNames(const std::exception& e, const fs::path& file) {
  return std::string(e.what()).find(FileTitle(file)) != std::string::npos;
}

class FileIoTest : public ::testing::Test {
 protected:
  // The hooks are set through free functions, not through this fixture, so they are cleared after
  // each test to keep a fault from reaching the next one.
  void TearDown() override {
    SetWriteFaultForTesting(nullptr);
    SetFolderSyncFaultForTesting(nullptr);
  }
  fixtures::TempAppDir dir_;
};

TEST_F(FileIoTest, ReadWholeFileGivesTheBytesOrNothingWhenMissing) {
  // The length 8 keeps the embedded NUL and the bytes after it; without it the string would stop
  // at the NUL.
  const std::string bytes("\"a\"\r\n\0\x80\xFF", 8);
  WriteWholeFile(dir_.path() / "f.DAT", bytes);
  EXPECT_EQ(ReadWholeFile(dir_.path() / "f.DAT"), bytes);
  EXPECT_EQ(ReadWholeFile(dir_.path() / "missing.DAT"), std::nullopt);
  // A missing parent folder is also just "nothing there", not an error.
  EXPECT_EQ(ReadWholeFile(dir_.path() / "missing" / "f.DAT"), std::nullopt);
  WriteWholeFile(dir_.path() / "empty.DAT", "");
  // An empty file gives an empty string, not nullopt, so empty and missing stay apart.
  EXPECT_EQ(ReadWholeFile(dir_.path() / "empty.DAT"), "");
}

TEST_F(FileIoTest, ReadingAFolderIsAnErrorNamingIt) {
  const fs::path folder = dir_.path() / "M-5uri.DAT";
  fs::create_directory(folder);
  try {
    ReadWholeFile(folder);
    FAIL() << "no error";
  } catch (const ReadFailed& e) {
    EXPECT_TRUE(MessageNames(e, folder)) << e.what();
    // The system error number is kept on the exception, EISDIR for a folder here.
    EXPECT_EQ(e.systemError, EISDIR);  // a caller retells the reason, not an unknown error
  }
}

TEST_F(FileIoTest, WriteCreatesOrReplacesAndLeavesNoOtherFile) {
  const fs::path file = dir_.path() / "M-5uri.DAT";
  WriteWholeFile(file, "old contents\r\n");
  EXPECT_EQ(ReadBytes(file), "old contents\r\n");
  WriteWholeFile(file, "new\r\n");
  EXPECT_EQ(ReadBytes(file), "new\r\n");
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"M-5uri.DAT"});
}

// The replacement is a new file that is renamed into place, yet the old owner-read, owner-write
// and group-read bits are still there after the save.
TEST_F(FileIoTest, ReplacedFileKeepsItsPermissions) {
  const fs::path file = dir_.path() / "adl.dat";
  WriteWholeFile(file, "1");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteWholeFile(file, "2");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIoTest, FailedWriteKeepsTheOldFileAndRemovesTheTemporaryFile) {
  const fs::path file = dir_.path() / "M-5uri.DAT";
  const std::string old = "\"\x8E\x52\x93\x63\",\"\x93\xE0\x8C\xBB**\"\r\n1050,0\r\n";
  WriteWholeFile(file, old);

  fs::path seenTemp;
  std::string tempBytes;
  // The hook gets the temporary path after the bytes are written and before the rename; its
  // exception comes back as a FileError naming the target, not the temporary file.
  SetWriteFaultForTesting([&](const fs::path& temp) {
    seenTemp = temp;
    tempBytes = ReadBytes(temp);
    throw std::runtime_error("disk full");
  });
  try {
    WriteWholeFile(file, "new contents that never arrive");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_TRUE(MessageNames(e, file)) << e.what();
  }
  EXPECT_EQ(seenTemp.parent_path(), dir_.path()) << "the temporary file lies beside the target";
  EXPECT_EQ(tempBytes, "new contents that never arrive") << "the fault comes after all bytes were written";
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"M-5uri.DAT"});
}

TEST_F(FileIoTest, WriteIntoAMissingFolderOrOverAFolderIsAnErrorNamingTheFile) {
  // Both targets fail: the folder "2005" does not exist, and the second target is itself a folder
  // that must not be replaced.
  for (const fs::path& target : {dir_.path() / "2005" / "adl.dat", dir_.path() / "folder"}) {
    if (target.filename() == "folder") fs::create_directory(target);
    try {
      WriteWholeFile(target, "x");
      ADD_FAILURE() << "no error for " << target;
    } catch (const FileError& e) {
      EXPECT_TRUE(MessageNames(e, target)) << e.what();
    }
  }
  EXPECT_TRUE(fs::is_directory(dir_.path() / "folder"));
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"folder"});
}

// After the rename the new file is in place: a failing flush of the folder
// is "saved, but not confirmed", and a file system that cannot flush a
// folder at all (EINVAL) is no failure.
TEST_F(FileIoTest, FolderFlushAfterTheRename) {
  const fs::path file = dir_.path() / "adl.dat";
  WriteWholeFile(file, "old");
  // EINVAL stands for a file system that cannot flush a folder, so the save counts as done.
  SetFolderSyncFaultForTesting([](const fs::path&) { return EINVAL; });
  EXPECT_NO_THROW(WriteWholeFile(file, "new"));
  EXPECT_EQ(ReadBytes(file), "new");

  // EIO after the rename throws SavedUnconfirmed, yet the new bytes are already in place, as the
  // check below shows.
  SetFolderSyncFaultForTesting([](const fs::path&) { return EIO; });
  try {
    WriteWholeFile(file, "newer");
    FAIL() << "no error";
  } catch (const SavedUnconfirmed& e) {
    EXPECT_EQ(e.what(), FileMessage(file, Situation::SavedUnconfirmed, EIO));
  }
  EXPECT_EQ(ReadBytes(file), "newer");
  EXPECT_EQ(NamesIn(dir_.path()), std::set<std::string>{"adl.dat"});
}

TEST_F(FileIoTest, AGivenModificationTimeIsKept) {
  const fs::path file = dir_.path() / "M-1uri.DAT";
  const std::timespec when{1'000'000'000, 123'000'000};  // 2001-09-09
  // The time is passed by pointer; the test checks it is kept to the nanosecond through st_mtim.
  WriteWholeFile(file, "x", &when);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mtim.tv_sec, when.tv_sec);
  EXPECT_EQ(info.st_mtim.tv_nsec, when.tv_nsec);
}

struct ErrorText {
  int error;
  const char* text;
};

class SystemErrorTextTest : public ::testing::TestWithParam<ErrorText> {};

// Each error code maps to a fixed Japanese text, and a code without its own text, such as 9999,
// gets the general one.
TEST_P(SystemErrorTextTest, IsJapanese) { EXPECT_EQ(SystemErrorText(GetParam().error), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Common, SystemErrorTextTest,
                         ::testing::Values(ErrorText{ENOSPC, "空き容量が足りません"},
                                           ErrorText{EACCES, "書き込みが許可されていません"},
                                           ErrorText{EROFS, "読み取り専用の場所です"},
                                           ErrorText{EIO, "ディスクの読み書きに失敗しました"},
                                           ErrorText{ENOENT, "保存先のフォルダーが見つかりません"},
                                           ErrorText{9999, "予期しないエラーが起きました"}),
                         [](const auto& info) { return "errno" + std::to_string(info.param.error); });

TEST_F(FileIoTest, FindFileIgnoringCase) {
  const fs::path d = dir_.path();
  WriteWholeFile(d / "M-5URI.DAT", "");
  WriteWholeFile(d / "M-3uri.DAT", "");
  WriteWholeFile(d / "M-3URI.DAT", "");
  WriteWholeFile(d / "M-7Uri.DAT", "");
  WriteWholeFile(d / "M-7uRI.DAT", "");
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"M-5uri.DAT", "M-5URI.DAT"},  // the file under the other case
      {"M-5URI.DAT", "M-5URI.DAT"},
      {"m-5uri.dat", "M-5URI.DAT"},
      {"M-3URI.DAT", "M-3URI.DAT"},  // the exact name first
      {"M-3uri.DAT", "M-3uri.DAT"},
      {"M-7URI.DAT", "M-7Uri.DAT"},  // of several, the first in byte order
      {"M-6uri.DAT", "M-6uri.DAT"},  // nothing there: the name a new file gets
  };
  // An exact match wins. Otherwise the first name in byte order that matches without regard to
  // case is taken, so "M-7Uri.DAT" comes before "M-7uRI.DAT" because 'U' sorts before 'u'. With no
  // match, the asked name is joined to the folder.
  for (const auto& c : cases) EXPECT_EQ(FindFileIgnoringCase(d, c.asked), d / c.found) << c.asked;
  // A missing folder is no error either; the path a new file would get is returned.
  EXPECT_EQ(FindFileIgnoringCase(d / "missing", "adl.dat"), d / "missing" / "adl.dat");
}

}  // namespace
}  // namespace tarvelo
