// The status line names the team and game the session has after every
// command, also when a command read a file again that another program had
// changed, the names with it.

#include <gtest/gtest.h>

#include "app/tGameView.h"
#include "app/tTeamView.h"
#include "appFixture.h"
#include "kit/keys.h"
#include "storage/gameFile.h"

namespace {

class StatusNames : public appFixture {};

TEST_F(StatusNames, ANameAnotherProgramChangedShowsAfterTheCommandThatReadItAgain) {
  start();
  openTeam("Blue Sox");
  addGame(0);
  state().teamView->update("Blue Sox");
  state().gameView->update("Eagles");
  // Another program renames the team.
  slTmFile other;
  ASSERT_EQ(other.openTeamFile(state().currentTeamFile.getTeamFileName()), StoreResult::ok);
  ASSERT_EQ(other.setTeamData("Red Sox", 7, 0), StoreResult::ok);

  // Player | Add meets the changed file: it is read again and the change
  // refused with its message.
  screen->pushKeys({kbAltP, 'A'});
  screen->pushText("Cy");
  screen->pushKey(kbTab);
  screen->pushText("Young");
  screen->pushKey(kbEnter);
  screen->pushKey(kbEnter);  // the message
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(state().currentTeamFile.getTeamName(), "Red Sox");
  EXPECT_EQ(state().teamView->text(), "| Team: Red Sox");
  EXPECT_EQ(state().gameView->text(), " Game: Eagles");
  EXPECT_NE(screen->rowText(24).find("| Team: Red Sox"), std::string::npos) << screen->rowText(24);
}

}  // namespace
