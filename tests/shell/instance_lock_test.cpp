// One running copy per program folder.
#include "shell/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/messages.h"
#include "shell_test_support.h"

namespace tarvelo {
namespace {

TEST(InstanceLockTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  testing::ProgramFolder program;
  {
    InstanceLock first(program.appDir());
    ASSERT_TRUE(first.acquire());
    InstanceLock second(program.appDir());
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(second.refusal(), QString::fromStdString(AlreadyRunning()));
  }
  InstanceLock afterTheFirst(program.appDir());
  EXPECT_TRUE(afterTheFirst.acquire());
}

TEST(InstanceLockTest, TheLockOfACrashedCopyIsTakenOver) {
  testing::ProgramFolder program;
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The copy that crashes: it takes the lock and vanishes without releasing it.
    InstanceLock crashed(program.appDir());
    _exit(crashed.acquire() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(std::filesystem::exists(program.path() / "tarvelo.lock"));

  InstanceLock next(program.appDir());
  EXPECT_TRUE(next.acquire()) << next.refusal().toStdString();
}

// A lock file left by a copy on another computer (a restored backup, a
// folder on a stick) holds no lock of this system and does not block.
TEST(InstanceLockTest, ALockFileFromAnotherComputerDoesNotBlock) {
  testing::ProgramFolder program;
  std::ofstream(program.path() / "tarvelo.lock") << "999999\ntarvelo\nother-pc\n0123456789abcdef\n";
  InstanceLock next(program.appDir());
  EXPECT_TRUE(next.acquire()) << next.refusal().toStdString();
}

}  // namespace
}  // namespace tarvelo
