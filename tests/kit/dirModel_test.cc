/*
 * Checks how directories are listed for display, how typed names become absolute paths, and how
 * changing directory reports failure. The listing and changing tests work on real scratch
 * directories, while name resolution is a plain table of strings. The working directory belongs to
 * the whole process, so tests that may alter it hold a ScopedWorkingDir.
 */
#include "kit/dirModel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/scratchDir.h"

namespace {

TEST(DirModel, TreeIsTheChainDownToTheDirectoryThenItsSubdirectories) {
  ScratchDir t;
  ScopedWorkingDir back;
  t.makeDir("teams/varsity");
  t.makeDir("teams/jv");
  t.makeDir("teams/.hidden");
  t.touch("teams/SLTM001.SLT");
  std::vector<TDirItem> items = directoryTree(t.path() + "/teams");
  // Two subdirectories follow "teams", as the hidden one and the file are left out, so it is third
  // from the end. With fewer than three items this would wrap, but the assertion below stops the
  // test before depth is used.
  size_t depth = items.size() - 3;  // "/" .. "teams"
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items.front(), (TDirItem{"/", "/", 0, false, false}));
  EXPECT_EQ(items[depth], (TDirItem{"teams", t.path() + "/teams", static_cast<int>(depth), true, false}));
  EXPECT_EQ(items[depth + 1], (TDirItem{"jv", t.path() + "/teams/jv", static_cast<int>(depth + 1), false, false}));
  EXPECT_EQ(items[depth + 2],
            (TDirItem{"varsity", t.path() + "/teams/varsity", static_cast<int>(depth + 1), false, true}));
  std::vector<TDirItem> root = directoryTree("/");
  EXPECT_TRUE(root.front().current);
  for (size_t i = 1; i < root.size(); ++i) EXPECT_EQ(root[i].path, "/" + root[i].name);
}

TEST(DirModel, TypedNamesAreReadAgainstTheShownDirectory) {
  struct Case {
    const char* typed;
    const char* base;
    const char* want;
  } cases[] = {
      {"", "/home/coach", "/home/coach"},
      {"  teams  ", "/home/coach", "/home/coach/teams"},
      {"teams/", "/home/coach", "/home/coach/teams"},
      {"../other//x/.", "/home/coach", "/home/other/x"},
      {"/", "/home/coach", "/"},
      {"/../..", "/home", "/"},
      {"/usr///local/", "/home", "/usr/local"},
      {"..", "/", "/"},
  };
  // For "../other//x/." in /home/coach, ".." drops "coach", while the doubled slash and "." add
  // nothing, giving /home/other/x.
  for (const Case& c : cases) EXPECT_EQ(resolveDirName(c.typed, c.base), c.want) << c.typed << " in " << c.base;
}

TEST(DirModel, ChangeDirectoryAndItsMessages) {
  ScratchDir t;
  ScopedWorkingDir back;
  t.makeDir("a");
  t.touch("plain");
  EXPECT_EQ(changeDirectory(t.path() + "/missing"), "Invalid directory.");
  EXPECT_EQ(changeDirectory(t.path() + "/plain"), "Invalid directory.");
  // Root is not held back by permission bits, so the denied case can only be tested as another
  // user.
  if (geteuid() != 0) {
    t.makeDir("locked");
    chmod((t.path() + "/locked").c_str(), 0);
    EXPECT_EQ(changeDirectory(t.path() + "/locked"), "Access to that directory is denied.");
  }
  EXPECT_EQ(changeDirectory(t.path() + "/a"), "");
  EXPECT_EQ(currentDirectory(), t.path() + "/a");
}

}  // namespace
