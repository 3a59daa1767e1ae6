// The test helpers themselves, where a fault would hide others: a scratch
// directory must go whatever a test did to it, and the double's clock must
// stand still until moved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/failingFileOps.h"
#include "support/scratchDir.h"

namespace {

using namespace std::chrono_literals;

TEST(ScratchDir, GoesWithEverythingInItAlsoWhatATestLocked) {
  if (::geteuid() == 0) GTEST_SKIP() << "root is not stopped by permissions";
  std::string path;
  {
    ScratchDir dir("sl-support");
    ASSERT_TRUE(dir.made());
    path = dir.path();
    dir.makeDir("teams/locked/deeper");
    dir.touch("teams/locked/deeper/SLTM001.SLT");
    dir.touch("plain");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"plain", "teams"}));
    ::chmod(dir.file("teams/locked/deeper").c_str(), 0);
    ::chmod(dir.file("teams/locked").c_str(), 0);
    ::chmod(dir.file("teams").c_str(), 0500);
  }
  EXPECT_FALSE(fileExists(path));
}

TEST(ScratchDir, AWorkingDirectoryGuardGoesBackToWhereItStarted) {
  ScratchDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  {
    ScopedWorkingDir here(dir.path());
    ASSERT_TRUE(here.entered());
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
  ScopedWorkingDir nowhere(dir.file("missing"));
  EXPECT_FALSE(nowhere.entered());
  EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(FailingFileOps, AFrozenClockMovesOnlyWhenTold) {
  FailingFileOps ops;
  ops.freezeClock(1'000);
  EXPECT_EQ(ops.clockNow(), 1'000);
  EXPECT_EQ(ops.clockNow(), 1'000);
  ops.advanceClock(3s);
  EXPECT_EQ(ops.clockNow(), 3'000'001'000);
  EXPECT_EQ(ops.totalCalls(), 0) << "the clock is not a file call";

  // Once reset it runs with the system's again.
  ops.reset();
  const std::int64_t system = realFileOps().clockNow();
  EXPECT_GE(ops.clockNow(), system);
}

}  // namespace
