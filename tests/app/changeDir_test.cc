// Team | Change Dir: the working directory changes through the kit's dialog,
// the team directory then lists the new directory's teams, and the open team
// stays open.

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "app/tTeamView.h"
#include "appFixture.h"
#include "kit/deskTop.h"
#include "kit/help/helpWindow.h"

namespace {

std::string workingDirectory() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? buf : "";
}

void writeTeam(const std::string& path, const std::string& name) {
  std::ofstream team(path, std::ios::binary);
  team << "\xE0 0\r\n7 0\r\n" << name << "\r\n";
}

class ChangeDir : public appFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir() + "/alpha");
    writeTeam(dir() + "/alpha/SLTM001.SLT", "Alpha Nine");
  }
};

TEST_F(ChangeDir, TheNewDirectorysTeamsAreListedWhileTheOpenTeamStays) {
  start();
  openTeam("Blue Sox");
  state().teamView->update(state().currentTeamFile.getTeamName());
  EXPECT_EQ(state().teamFileManager.nameList(), std::vector<std::string>{"Blue Sox"});
  screen->pushKeys({kbAltT, 'C'});
  screen->pushText("alpha");
  screen->pushKey(kbEnter);
  run();
  EXPECT_EQ(workingDirectory(), dir() + "/alpha");
  EXPECT_TRUE(state().teamFileManager.isStale());
  EXPECT_EQ(state().teamFileManager.nameList(), std::vector<std::string>{"Alpha Nine"});
  // The open team keeps its file and directory; the status line still names it.
  EXPECT_EQ(state().currentTeamFile.getTeamName(), "Blue Sox");
  EXPECT_EQ(state().currentTeamFile.getDirectory(), dir());
  EXPECT_EQ(state().teamView->text(), "| Team: Blue Sox");
  EXPECT_EQ(screen->text(21, 24, 16), "| Team: Blue Sox");
  // The help file stays the start-up directory's.
  EXPECT_EQ(state().helpDir, dir());
}

TEST_F(ChangeDir, CancelLeavesTheDirectoryButTheTeamListIsReadAgain) {
  start();
  state().teamFileManager.nameList();
  ASSERT_FALSE(state().teamFileManager.isStale());
  screen->pushKeys({kbAltT, 'C'});
  screen->pushText("alpha");
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(workingDirectory(), dir());
  EXPECT_TRUE(state().teamFileManager.isStale());
}

TEST_F(ChangeDir, F1InTheDialogShowsItsTopic) {
  installHelpFile();
  start();
  uint16_t context = 0;
  std::string title;
  screen->pushKeys({kbAltT, 'C', kbF1});
  screen->pushCheck([&] {
    for (TView* v : app->children())
      if (auto* w = dynamic_cast<THelpWindow*>(v)) {
        context = w->viewer()->context();
        title = w->viewer()->topic().title;
      }
  });
  screen->pushKeys({kbEsc, kbEsc});
  run();
  EXPECT_EQ(context, 20);
  EXPECT_EQ(title, "Change Directory");
}

}  // namespace
