#include "app/startupDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/scratchDir.h"

namespace {

TEST(StartupDir, TrailingSlashIsRemovedSoTheHelpPathHasNoDoubleSlash) {
  EXPECT_EQ(trimHelpDir("/home/coach/stats/"), "/home/coach/stats");
  EXPECT_EQ(trimHelpDir("/home/coach/stats"), "/home/coach/stats");
  EXPECT_EQ(trimHelpDir("/"), "");
  EXPECT_EQ(helpFilePath(trimHelpDir("/")), "/HELP.HLP");
  EXPECT_EQ(helpFilePath("/home/coach/stats"), "/home/coach/stats/HELP.HLP");
}

TEST(StartupDir, OnlyAnAbsolutePathNamesTheStartupDirectory) {
  struct row {
    const char* cwd;
    std::optional<std::string> helpDir;
  };
  const row rows[] = {
      {"/home/coach/stats", "/home/coach/stats"},
      {"/home/coach/stats/", "/home/coach/stats"},
      {"/", ""},  // the root directory keeps its empty form
      {nullptr, std::nullopt},  // getcwd failed
      {"", std::nullopt},
      {"(unreachable)/tmp/gone", std::nullopt},
      {"stats", std::nullopt},
  };
  for (const row& r : rows) EXPECT_EQ(helpDirFromCwd(r.cwd), r.helpDir) << (r.cwd ? r.cwd : "(null)");
}

TEST(StartupDir, ARemovedWorkingDirectoryCannotBeTold) {
  const std::string before = std::filesystem::current_path().string();
  ScratchDir scratch;
  std::optional<std::string> dir;
  {
    ScopedWorkingDir inGone(scratch.makeDir("gone"));
    ASSERT_TRUE(inGone.entered());
    std::filesystem::remove(scratch.file("gone"));
    dir = currentHelpDir();
  }
  EXPECT_EQ(dir, std::nullopt) << *dir;
  EXPECT_EQ(currentHelpDir(), before);
}

}  // namespace
