#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <stdexcept>

#include "core/error.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;

std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

bool MessageNames(const std::exception& e, const fs::path& file) {
  return std::string(e.what()).find(PathText(file)) != std::string::npos;
}

class FileIoTest : public ::testing::Test {
 protected:
  void TearDown() override { SetWriteFaultForTesting(nullptr); }
  fixtures::TempAppDir dir_;
};

TEST_F(FileIoTest, ReadWholeFileGivesTheBytesOrNothingWhenMissing) {
  const std::string bytes("\"a\"\r\n\0\x80\xFF", 8);
  WriteWholeFile(dir_.path() / "f.DAT", bytes);
  EXPECT_EQ(ReadWholeFile(dir_.path() / "f.DAT"), bytes);
  EXPECT_EQ(ReadWholeFile(dir_.path() / "missing.DAT"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir_.path() / "missing" / "f.DAT"), std::nullopt);
  WriteWholeFile(dir_.path() / "empty.DAT", "");
  EXPECT_EQ(ReadWholeFile(dir_.path() / "empty.DAT"), "");
}

TEST_F(FileIoTest, ReadingAFolderIsAnErrorNamingIt) {
  const fs::path folder = dir_.path() / "M-5uri.DAT";
  fs::create_directory(folder);
  try {
    ReadWholeFile(folder);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_TRUE(MessageNames(e, folder)) << e.what();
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
  for (const auto& c : cases) EXPECT_EQ(FindFileIgnoringCase(d, c.asked), d / c.found) << c.asked;
  EXPECT_EQ(FindFileIgnoringCase(d / "missing", "adl.dat"), d / "missing" / "adl.dat");
}

}  // namespace
}  // namespace tarvelo
