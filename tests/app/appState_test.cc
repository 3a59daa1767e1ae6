// The process-wide objects of a session.

#include "app/appState.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/tGameView.h"
#include "app/tTeamView.h"
#include "appFixture.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"

namespace {

class Session : public appFixture {};

TEST_F(Session, StartsWithNoTeamNoGameNoReportAndKeepsItsStartupDirectory) {
  start();
  appState& s = state();
  EXPECT_EQ(&appState::current(), &s);
  EXPECT_EQ(s.helpDir, dir());
  EXPECT_EQ(s.rptMgr.getPath(), dir() + "/SLRPTS.RPT");
  EXPECT_EQ(s.currentTeamFile.teamExists(), 0);
  EXPECT_EQ(s.currentGFM, nullptr);
  EXPECT_EQ(s.currentGameFile, nullptr);
  EXPECT_EQ(s.reportWindow, nullptr);
  ASSERT_NE(s.teamView, nullptr);
  EXPECT_EQ(s.teamView->text(), "| Team: NONE");
  EXPECT_EQ(s.gameView->text(), " Game: NONE");
}

TEST_F(Session, TheTeamDirectoryListsTheTeamsOfTheStartupDirectory) {
  {
    // The inner block closes the stream, so the file is written out before start() scans the
    // directory.
    std::ofstream team(dir() + "/SLTM001.SLT", std::ios::binary);
    // Marker and reserved number, then 7 innings and type 0, then the name.
    team << "\xE0 0\r\n7 0\r\nBlue Sox\r\n";
  }
  // The list is built with the session, so a file written later would stay unseen until the lists
  // were marked stale.
  start();
  EXPECT_EQ(state().teamFileManager.nameList(), std::vector<std::string>{"Blue Sox"});
}

TEST_F(Session, EachSessionIsFreshAndGoesAwayCompletely) {
  start();
  openTeam();
  addGame(7);
  EXPECT_EQ(state().currentTeamFile.teamExists(), 1);
  EXPECT_NE(state().currentGameFile, nullptr);
  // Only the application is ended here; the state lives on, so its view pointers can still be
  // checked.
  app.reset();
  // The application's views are gone with it.
  EXPECT_EQ(state().teamView, nullptr);
  EXPECT_EQ(state().gameView, nullptr);
}

}  // namespace
