// The Team menu in the whole program: reached from the menu bar with keys,
// answered by the kit's message boxes, followed by the status line and the
// enabling rules.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/commandNumbers.h"
#include "appFixture.h"
#include "sampleSeason.h"
#include "storage/gameFileMgr.h"

namespace {

class TeamMenu : public appFixture {
 protected:
  // The status line without the blanks at its end.
  std::string statusLine() {
    std::string row = screen->rowText(24);
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
  void statusNow(std::string& out) {
    screen->pushCheck([this, &out] { out = statusLine(); });
  }
  bool hasFile(const std::string& name) const { return std::filesystem::exists(dir() + "/" + name); }
};

TEST_F(TeamMenu, TheSampleSeasonCanBeSelectedFromTheMenu) {
  ASSERT_EQ(makeSampleSeason(dir()), 0);
  start();
  std::string before, after;
  bool gameCommands = false;
  statusNow(before);
  screen->pushKeys({kbAltT, U's', kbEnter});
  statusNow(after);
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { gameCommands = app->commandEnabled(cmSelectGame) && app->commandEnabled(cmEditTeam); });
  run();
  EXPECT_EQ(before, " F1 Help  Alt-X Exit | Team: NONE                   Game: NONE");
  EXPECT_EQ(after, " F1 Help  Alt-X Exit | Team: Lakeside Loons         Game: NONE");
  EXPECT_TRUE(gameCommands);
  EXPECT_EQ(state().currentTeamFile.getTeamName(), "Lakeside Loons");
  ASSERT_TRUE(state().currentGFM);
  EXPECT_EQ(state().currentGFM->getScheduleList().size(), static_cast<size_t>(sampleGames));
  EXPECT_EQ(state().currentGameFile, nullptr);
}

TEST_F(TeamMenu, ANewUserAddsATeamAndRemovesIt) {
  start();
  std::string added, removed, question;
  bool editAfterRemove = true;
  screen->pushKeys({kbAltT, U'a'});
  screen->pushText("Cubs");
  screen->pushKey(kbEnter);
  statusNow(added);
  screen->pushKeys({kbAltT, U'r', kbEnter});
  screen->pushCheck([&] { question = messageBoxText(*screen); });
  screen->pushKey(kbEnter);  // OK, the default button
  statusNow(removed);
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { editAfterRemove = app->commandEnabled(cmEditTeam); });
  run();
  EXPECT_EQ(added, " F1 Help  Alt-X Exit | Team: Cubs                   Game: NONE");
  EXPECT_EQ(question, "All statistics for the team \"Cubs\" will be removed.  Continue?");
  EXPECT_EQ(removed, " F1 Help  Alt-X Exit | Team: NONE                   Game: NONE");
  EXPECT_FALSE(editAfterRemove);
  EXPECT_FALSE(hasFile("SLTM001.SLT"));
  EXPECT_EQ(state().currentGFM, nullptr);
}

TEST_F(TeamMenu, ADisabledCommandNeverReachesItsHandler) {
  start();
  std::string before, after;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { before = screen->screenText(); });
  screen->pushCommand(cmEditTeam);  // no team: Edit Team would open its dialog
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { after = screen->screenText(); });
  screen->pushKey(kbAltX);
  run();
  EXPECT_EQ(after, before);
  EXPECT_EQ(screen->exhaustedReads(), 0);
}

}  // namespace
