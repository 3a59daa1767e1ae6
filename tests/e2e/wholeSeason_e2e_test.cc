// A new coach's whole season in the real program, from an empty directory:
// a team, five players and three games; two games entered completely
// (score, every player who played, the opponent); every report into a file,
// each compared with the text in tests/e2e/expected/, whose figures were
// worked out by hand from the box scores below; a change of directory to
// where there is no team, and there a player renamed, whose figures follow
// him into every game and report of his team's own directory; back again;
// a game and a player removed; and the end.
//
// The two games, as the coach scored them (Blue Sox hitting AB R H 2B 3B HR
// BB RBI SO; fielding A PO E; pitching IP H R ER BB SO):
//   Apr 12, at home, Eagles 010 020 0 - 3, Blue Sox 100 300 1 - 5
//     Adams 4 2 2 1 0 1 1 3 1   A 3 PO 8     Baker 7.0 IP 5 H 3 R 2 ER 2 BB 6 SO,
//     Baker 3 1 1 0 0 0 0 1 1   A 2 PO 0       complete game, won
//     Cruz  4 1 2 1 0 0 0 1 0   A 2 PO 5 E 1
//     Diaz  3 1 0 0 0 0 1 0 2   PO 8, catching 2 steal attempts, 1 caught
//     Eagles 26 3 5 1 0 0 2 2 6; their pitchers 6.2 IP 5 H 5 R 4 ER 2 BB 4 SO
//   Apr 19, away, Blue Sox 200 100 0 - 3, Hawks 004 000 x - 4
//     Adams 3 1 1 0 1 0 1 0 0   A 2 PO 6     Cruz 4.0 IP 4 H 4 R 3 ER 3 BB 2 SO, lost
//     Baker 4 0 2 0 0 0 0 2 1   A 1           Baker 2.0 IP 1 H 0 R 0 ER 0 BB 3 SO
//     Cruz  3 1 1 0 0 1 0 1 1   PO 4
//     Diaz  3 1 0 0 0 0 1 0 1   PO 8, catching 3 steal attempts, 1 passed ball
//     Hawks 22 4 5 2 0 0 3 4 5; their pitchers 7.0 IP 4 H 3 R 3 ER 2 BB 3 SO
// Evans is on the roster but never played.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2eFixture.h"
#include "support/goldenText.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

// The expected text tests/e2e/expected/`name` in the report stream's form.
std::string expectedText(const std::string& name) {
  const std::string text = sourceFile("tests/e2e/expected/" + name);
  if (text.empty()) return "(missing expected file tests/e2e/expected/" + name + ")";
  return reportEnds(text);
}

// `text` with every `from` made `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class WholeSeason : public e2eTest {
 protected:
  void SetUp() override {
    e2eTest::SetUp();
    if (setUpDone()) start({"SCORELOFT_PRINTER=false"});
  }

  // Game > Select, the game `downs` rows below the first.
  ::testing::AssertionResult selectGame(int downs, const std::string& opponent) {
    coach->keys({"M-g", "s"});
    if (auto r = coach->shown("Select game:"); !r) return r;
    for (int i = 0; i < downs; ++i) coach->keys({"Down"});
    coach->keys({"Enter"});
    return coach->shown("Game: " + opponent);
  }
  // One statistics command for each (picker row, player, figures); the
  // pitchers' radio keys follow their figures.
  struct line {
    int row;
    std::string player;
    std::vector<std::string> figures;
    std::vector<std::string> after = {};
  };
  ::testing::AssertionResult enter(const std::string& letter, const std::vector<line>& lines) {
    coach->keys({"M-e", letter});
    for (const line& l : lines) {
      if (auto r = coach->pickPlayer(l.row, l.player); !r) return r;
      coach->fields(l.figures);
      if (!l.after.empty()) coach->keys(l.after);
      if (auto r = coach->store(l.player); !r) return r;
    }
    return coach->closeList();
  }
  ::testing::AssertionResult opponent(const std::string& name, const std::vector<std::string>& figures) {
    coach->keys({"M-e", "o"});
    if (auto r = coach->shown("Opponent: " + name); !r) return r;
    coach->fields(figures);
    coach->keys({"M-o"});
    if (auto r = coach->gone("Opponent: " + name); !r) return r;
    // The figures agree with the score: no warning came.
    if (session->capture().find("Warning") != std::string::npos)
      return ::testing::AssertionFailure() << session->capture();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(WholeSeason, ANewCoachKeepsASeasonFromTheFirstTeamToTheLastReport) {
  ASSERT_TRUE(coach->addTeam("Blue Sox"));
  ASSERT_TRUE(coach->addPlayers({{"Al", "Adams"}, {"Bo", "Baker"}, {"Cy", "Cruz"}, {"Dan", "Diaz"}, {"Ed", "Evans"}}));
  ASSERT_TRUE(coach->addGames({{"Eagles", "4/12/96", 0}, {"Hawks", "4/19/96", 1}, {"Owls", "4/26/96", 2}}));

  // Game 1, at home: the Eagles bat first, on the upper line.
  ASSERT_TRUE(selectGame(0, "Eagles"));
  ASSERT_TRUE(coach->gameScore(7, {"0", "1", "1", "0", "0", "0", "0", "3", "2", "0", "0", "0", "0", "1", "3", "5"}));
  ASSERT_TRUE(enter("h", {{0, "Adams, Al", {"4", "2", "2", "1", "", "1", "1", "3", "", "1"}},
                          {1, "Baker, Bo", {"3", "1", "1", "", "", "", "", "1", "", "1"}},
                          {2, "Cruz, Cy", {"4", "1", "2", "1", "", "", "", "1"}},
                          {3, "Diaz, Dan", {"3", "1", "", "", "", "", "1", "", "", "2"}}}));
  ASSERT_TRUE(enter("f", {{0, "Adams, Al", {"3", "", "", "8"}},
                          {1, "Baker, Bo", {"2"}},
                          {2, "Cruz, Cy", {"2", "", "", "5", "", "1"}},
                          {3, "Diaz, Dan", {"", "", "", "8"}}}));
  ASSERT_TRUE(enter("p", {{1, "Baker, Bo", {"7", "", "5", "3", "2", "2", "", "", "", "6"}, {"M-y", "M-w"}}}));
  ASSERT_TRUE(enter("c", {{3, "Diaz, Dan", {"", "", "2", "1"}}}));
  ASSERT_TRUE(opponent("Eagles", {"26", "3", "5", "1", "", "", "2", "2", "", "6", "", "", "",  // hitting
                                  "", "20", "1", "",                                         // fielding
                                  "", "", "",                                                // catching
                                  "6", "2", "5", "5", "4", "2", "", "", "4"}));               // pitching

  // Game 2, away: the Blue Sox bat first.
  ASSERT_TRUE(selectGame(1, "Hawks"));
  ASSERT_TRUE(coach->gameScore(7, {"2", "0", "0", "0", "0", "4", "1", "0", "0", "0", "0", "0", "0", "0", "3", "4"}));
  ASSERT_TRUE(enter("h", {{0, "Adams, Al", {"3", "1", "1", "", "1", "", "1"}},
                          {1, "Baker, Bo", {"4", "", "2", "", "", "", "", "2", "", "1"}},
                          {2, "Cruz, Cy", {"3", "1", "1", "", "", "1", "", "1", "", "1"}},
                          {3, "Diaz, Dan", {"3", "1", "", "", "", "", "1", "", "", "1"}}}));
  ASSERT_TRUE(enter("f", {{0, "Adams, Al", {"2", "", "", "6"}},
                          {1, "Baker, Bo", {"1"}},
                          {2, "Cruz, Cy", {"", "", "", "4"}},
                          {3, "Diaz, Dan", {"", "", "", "8"}}}));
  ASSERT_TRUE(enter("p", {{2, "Cruz, Cy", {"4", "", "4", "4", "3", "3", "", "", "", "2"}, {"M-l"}},
                          {1, "Baker, Bo", {"2", "", "1", "", "", "", "", "", "", "3"}}}));
  ASSERT_TRUE(enter("c", {{3, "Diaz, Dan", {"1", "", "3"}}}));
  ASSERT_TRUE(opponent("Hawks", {"22", "4", "5", "2", "", "", "3", "4", "", "5", "", "", "",  // hitting
                                 "", "21", "", "",                                          // fielding
                                 "", "", "",                                                // catching
                                 "7", "", "4", "3", "3", "2", "", "", "3"}));               // pitching

  // Every report into a file (the open game is the Hawks game).
  using report = terminalCoach::report;
  struct made {
    report how;
    std::string file;
  };
  for (const made& m : std::vector<made>{
           {{{"M-p", "d"}, "Display Roster Options", 6, false, "", "Roster Report"}, "roster.txt"},
           {{{"M-g", "d"}, "Display Schedule Options", 5, false, "", "Schedule Report"}, "schedule.txt"},
           {{{"M-r", "g"}, "Team Game Report Options", 7, true, "Team Game", "Game Report"}, "game.txt"},
           {{{"M-r", "t"},
             "Team Season Games Report Options",
             7,
             true,
             "Team Season Games",
             "Team Season Games Report"},
            "tsg.txt"},
           {{{"M-r", "s"},
             "Team Season Players Report Options",
             8,
             true,
             "Team Season Players",
             "Team Season Players Report"},
            "tsp.txt"},
       }) {
    ASSERT_TRUE(coach->reportToFile(m.how, m.file)) << m.file;
    EXPECT_TRUE(coach->fileHolds(m.file, expectedText(m.file)));
  }
  // The player season report starts with its player picker.
  coach->keys({"M-r", "p"});
  ASSERT_TRUE(coach->shown("Select player:"));
  coach->type("Cruz");
  ASSERT_TRUE(
      coach->reportToFile({{"Enter"}, "Player Season Report Options", 6, true, "Player Season", "Player Season Report"},
                          "ps.txt"));
  EXPECT_TRUE(coach->fileHolds("ps.txt", expectedText("ps.txt")));
  coach->keys({"M-r", "c"});  // Close Report
  ASSERT_TRUE(coach->gone(" Player Season Report "));

  // Away to an empty directory, where there is no team; the open team stays
  // open and goes on keeping its files where they are.
  std::filesystem::create_directory(data.file("elsewhere"));
  ASSERT_TRUE(coach->opens("M-t", "c", "Change Directory"));
  coach->type("elsewhere");
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("Change Directory"));
  coach->keys({"M-t", "s"});
  ASSERT_TRUE(coach->says("There are no teams in this directory.  Change directories or add a new team."));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->stopsSaying("There are no teams in this directory."));
  ASSERT_TRUE(coach->shown("Team: Blue Sox"));

  // Cruz, Cy is Cruz, Ty: every game keeps his figures under the new name.
  const std::vector<std::string> gameFiles = {data.file("T001G001.SLG"), data.file("T001G002.SLG")};
  std::vector<std::string> before;
  for (const std::string& f : gameFiles) before.push_back(fileText(f));
  ASSERT_TRUE(coach->opens("M-p", "e", "Select player:"));
  coach->keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(coach->shown("Edit Player Name"));
  coach->type("Ty");
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("Edit Player Name"));
  for (size_t i = 0; i < gameFiles.size(); ++i) {
    ASSERT_NE(before[i].find("Cruz\r\nCy\r\n"), std::string::npos) << gameFiles[i];
    const std::string renamed = replaced(before[i], "Cruz\r\nCy\r\n", "Cruz\r\nTy\r\n");
    EXPECT_TRUE(session->waitFor([&](const std::string&) { return fileText(gameFiles[i]) == renamed; }))
        << gameFiles[i] << " holds:\n" << fileText(gameFiles[i]);
  }
  // The roster is written last; the reports find him there.
  ASSERT_TRUE(session->waitFor([&](const std::string&) {
    return fileText(data.file("SLTM001.SLT")).find("Cruz\r\nTy\r\n") != std::string::npos;
  }));
  EXPECT_TRUE(std::filesystem::is_empty(data.file("elsewhere")));

  // And back.
  ASSERT_TRUE(coach->opens("M-t", "c", "Change Directory"));
  coach->type(data.path());
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("Change Directory"));
  coach->keys({"M-t", "s"});
  ASSERT_TRUE(coach->shown("Select team:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("Select team:"));
  ASSERT_TRUE(coach->shown("Team: Blue Sox"));
  EXPECT_EQ(batchOutput(data.path(), "report player-season --team 'Blue Sox' --player 'Cruz, Ty'"),
            replaced(expectedText("ps.txt"), "Cruz, Cy", "Cruz, Ty"));
  EXPECT_EQ(batchOutput(data.path(), "report season-players --team 'Blue Sox'"),
            replaced(expectedText("tsp.txt"), "Cruz, Cy", "Cruz, Ty"));

  // A player with figures stays; Evans, who never played, goes.
  ASSERT_TRUE(coach->opens("M-p", "r", "Remove Player from Roster"));
  coach->keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(coach->says("Stats were entered for \"Cruz, Ty.\"  This player cannot be removed."));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->stopsSaying("This player cannot be removed."));
  // The list closes with the message, so that its title below is the list opened again.
  ASSERT_TRUE(coach->gone("Remove Player from Roster"));
  ASSERT_TRUE(coach->opens("M-p", "r", "Remove Player from Roster"));
  coach->keys({"Down", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(coach->says("Confirm removal of \"Evans, Ed\" from the team roster."));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("Confirm removal of"));

  // The Owls game, never played, goes.
  ASSERT_TRUE(coach->opens("M-g", "r", "Remove Game"));
  coach->keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(coach->shown("will be removed."));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("will be removed."));

  coach->keys({"M-x"});
  ASSERT_TRUE(session->waitForExit()) << session->capture();

  EXPECT_FALSE(std::filesystem::exists(data.file("T001G003.SLG")));
  for (const std::string& f : gameFiles) EXPECT_EQ(fileText(f).find("Evans"), std::string::npos) << f;
  const std::string roster = batchOutput(data.path(), "report roster --team 'Blue Sox'");
  EXPECT_EQ(roster.find("Evans"), std::string::npos) << roster;
  EXPECT_NE(roster.find("Cruz"), std::string::npos) << roster;
  const std::string schedule = batchOutput(data.path(), "report schedule --team 'Blue Sox'");
  EXPECT_EQ(schedule.find("Owls"), std::string::npos) << schedule;
  EXPECT_NE(schedule.find("Hawks"), std::string::npos) << schedule;
}

}  // namespace
