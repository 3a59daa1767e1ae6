// A new coach in an empty directory: creates a team, enters three players
// and two games, edits and removes one of each, and the screen and the
// files written agree.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

class NewSeason : public e2eTest {
 protected:
  void SetUp() override {
    e2eTest::SetUp();
    if (setUpDone()) start();
  }

  // Types `text` into the focused field (its selected text goes), then Tab.
  void field(const std::string& text) {
    session->sendText(text);
    session->sendKeys({"Tab"});
  }
  void expectScreen(const std::string& text) { ASSERT_TRUE(session->waitForText(text)) << session->capture(); }
  void expectGone(const std::string& text) { ASSERT_TRUE(session->waitForGone(text)) << session->capture(); }
};

TEST_F(NewSeason, TeamPlayersAndGamesFromTheMenus) {
  session->sendKeys({"M-t", "a"});
  expectScreen("Add Team");
  session->sendText("Blue Sox");
  session->sendKeys({"Enter"});
  expectScreen("Team: Blue Sox");

  session->sendKeys({"M-p", "a"});
  expectScreen("Add Player to Roster");
  for (auto [first, last] : {std::pair{"John", "Smith"}, {"Jon", "Smith"}, {"Al", "Adams"}}) {
    field(first);
    session->sendText(last);
    expectScreen(last);
    session->sendKeys({"Enter"});
    // Stored, the dialog comes back empty for the next player.
    expectGone(last);
    expectScreen("Add Player to Roster");
  }
  session->sendKeys({"Escape"});
  expectGone("Add Player to Roster");

  session->sendKeys({"M-g", "a"});
  expectScreen("Add Game to Schedule");
  field("Eagles");
  session->sendText("4/12/96");
  session->sendKeys({"M-o"});
  expectScreen("Game: Eagles");
  field("Hawks");
  session->sendText("4/19/96");
  session->sendKeys({"M-o"});
  expectScreen("Game: Hawks");
  session->sendKeys({"Escape"});
  expectGone("Add Game to Schedule");

  // Edit Adams, Al (first in the list) to Alan; remove Smith, Jon (third).
  session->sendKeys({"M-p", "e"});
  expectScreen("Adams, Al");
  session->sendKeys({"Enter"});
  expectScreen("Edit Player Name");
  session->sendText("Alan");
  session->sendKeys({"Enter"});
  expectGone("Edit Player Name");
  session->sendKeys({"M-p", "r"});
  expectScreen("Remove Player from Roster");
  session->sendKeys({"Down", "Down", "Enter"});
  expectScreen("Confirm removal of");
  session->sendKeys({"Enter"});
  expectGone("Confirm removal of");

  // The open game (Hawks) becomes the Owls; the Eagles game goes.
  session->sendKeys({"M-g", "e"});
  expectScreen("Edit Game");
  session->sendText("Owls");
  session->sendKeys({"M-o"});
  expectScreen("Game: Owls");
  session->sendKeys({"M-g", "r"});
  expectScreen("Remove Game");
  session->sendKeys({"Enter"});
  expectScreen("12 Eagles HOME\" will be removed.");  // the question, wrapped in its box
  session->sendKeys({"Enter"});
  expectGone("will be removed.");

  // The screen: the lists the pickers show.
  session->sendKeys({"M-g", "s"});
  expectScreen("Select game:");
  const std::string games = session->capture();
  EXPECT_NE(games.find("Apr 19  Owls"), std::string::npos) << games;
  EXPECT_EQ(games.find("Eagles"), std::string::npos) << games;
  session->sendKeys({"Escape"});
  expectGone("Select game:");
  session->sendKeys({"M-p", "e"});
  expectScreen("Select player:");
  const std::string players = session->capture();
  EXPECT_NE(players.find("Adams, Alan"), std::string::npos) << players;
  EXPECT_NE(players.find("Smith, John"), std::string::npos) << players;
  EXPECT_EQ(players.find("Smith, Jon "), std::string::npos) << players;
  session->sendKeys({"Escape"});
  expectGone("Select player:");
  session->sendKeys({"M-x"});
  ASSERT_TRUE(session->waitForExit()) << session->capture();

  // The files: the roster in the team file and in the one game left.
  EXPECT_EQ(readBytes(dataDir + "/SLTM001.SLT").substr(readBytes(dataDir + "/SLTM001.SLT").find("Adams")),
            "Adams\r\nAlan\r\n1 0 0 0 0 0 3 0\r\nSmith\r\nJohn\r\n1 0 0 0 0 0 3 0\r\n");
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/T001G001.SLG"));
  const std::string game = readBytes(dataDir + "/T001G002.SLG");
  EXPECT_EQ(game.rfind("4 19 96\r\nOwls\r\n0 0\r\n", 0), 0u) << game;
  EXPECT_NE(game.find("Adams\r\nAlan\r\n"), std::string::npos) << game;
  EXPECT_NE(game.find("Smith\r\nJohn\r\n"), std::string::npos) << game;
  EXPECT_EQ(game.find("Jon\r\n"), std::string::npos) << game;
}

}  // namespace
