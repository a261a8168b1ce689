// A save onto a disk that really is full. CI runs as root, where permission
// bits do not stop a write, so the test runs itself again inside a private
// mount namespace with a 64 KiB tmpfs as the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "core/error.h"
#include "core/file_io.h"
#include "fixtures/year_folder.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;

// Set for the run inside the namespace: the folder on the small tmpfs.
constexpr const char* kInnerFolderVariable = "TARVELO_FULL_DISK_FOLDER";

std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct CommandResult {
  int exitCode;
  std::string output;
};

CommandResult RunShell(const std::string& command) {
  CommandResult result{-1, ""};
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

void SaveOntoFullDisk(const fs::path& folder) {
  const fs::path file = folder / "M-5uri.DAT";
  const std::string old = "\"a\",\"b\"\r\n1,2\r\n";
  WriteWholeFile(file, old);
  try {
    WriteWholeFile(file, std::string(1 << 20, '9'));
    FAIL() << "a megabyte fitted onto a 64 KiB disk";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(FileTitle(file)), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("空き容量"), std::string::npos) << e.what();
  }
  EXPECT_EQ(fixtures::ReadBytes(file), old);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, std::set<std::string>{"M-5uri.DAT"}) << "the temporary file is removed";
}

TEST(WriteWholeFileOnFullDiskTest, KeepsTheOldFileByteForByte) {
  if (const char* inner = std::getenv(kInnerFolderVariable)) {
    SaveOntoFullDisk(inner);
    return;
  }
  const CommandResult probe = RunShell("unshare -m true");
  if (probe.exitCode != 0) GTEST_SKIP() << "no private mount namespace here (unshare -m): " << probe.output;

  fixtures::TempAppDir mountPoint;
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  // Exit code 77 tells that the tmpfs could not be mounted.
  const std::string script = "mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 77; " +
                             std::string(kInnerFolderVariable) +
                             "=\"$0\" exec \"$1\" --gtest_filter=WriteWholeFileOnFullDiskTest.*";
  const CommandResult inner = RunShell("unshare -m sh -c " + ShellQuoted(script) + " " +
                                  ShellQuoted(mountPoint.path().string()) + " " + ShellQuoted(self));
  if (inner.exitCode == 77) GTEST_SKIP() << "no tmpfs can be mounted here: " << inner.output;
  EXPECT_EQ(inner.exitCode, 0) << inner.output;
  EXPECT_NE(inner.output.find("[  PASSED  ] 1 test."), std::string::npos) << "the inner run did not run the test:\n"
                                                                          << inner.output;
}

}  // namespace
}  // namespace tarvelo
