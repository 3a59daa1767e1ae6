#include "app/startupDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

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
  namespace fs = std::filesystem;
  fs::path before = fs::current_path();
  fs::path gone = fs::temp_directory_path() / ("startup-gone-" + std::to_string(getpid()));
  fs::create_directories(gone);
  ASSERT_EQ(chdir(gone.c_str()), 0);
  fs::remove(gone);
  std::optional<std::string> dir = currentHelpDir();
  ASSERT_EQ(chdir(before.c_str()), 0);
  EXPECT_EQ(dir, std::nullopt) << *dir;
  EXPECT_EQ(currentHelpDir(), before.string());
}

}  // namespace
