#include "app/startupDir.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupDir, TrailingSlashIsRemovedSoTheHelpPathHasNoDoubleSlash) {
  EXPECT_EQ(trimHelpDir("/home/coach/stats/"), "/home/coach/stats");
  EXPECT_EQ(trimHelpDir("/home/coach/stats"), "/home/coach/stats");
  EXPECT_EQ(trimHelpDir("/"), "");
  EXPECT_EQ(helpFilePath(trimHelpDir("/")), "/HELP.HLP");
  EXPECT_EQ(helpFilePath("/home/coach/stats"), "/home/coach/stats/HELP.HLP");
}

}  // namespace
