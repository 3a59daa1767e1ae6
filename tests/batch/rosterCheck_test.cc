// The check of each game's records against the roster: a roster player a
// game has no record of, and a record of a name the roster does not know,
// are found, as a rename that reached only some files leaves them.
#include "batch/rosterCheck.h"

#include <gtest/gtest.h>

#include <sstream>

#include "batch/batchCheck.h"
#include "reportFixture.h"

namespace {

playerFigures record(const char* last, const char* first) {
  return {last, first, std::string(last) + ", " + first, {}};
}

TEST(RosterCheck, EachRosterPlayerHasARecordAndEachRecordAPlayer) {
  playerList roster;
  roster.insert(playerNmGr("Able", "Al", 1, 6, 0, 180, 3, 1));
  roster.insert(playerNmGr("Baker", "Bo", 2, 6, 0, 180, 3, 1));
  playerNmGr kept("Cole", "Cy", 3, 6, 0, 180, 3, 1);
  kept.active = 0;  // removed from the roster, kept for his figures
  roster.insert(kept);
  const struct {
    const char* what;
    std::vector<playerFigures> records;
    std::vector<std::string> findings;
  } cases[] = {
      {"every player has his record", {record("Able", "Al"), record("Baker", "Bo"), record("Cole", "Cy")}, {}},
      {"a removed player needs none", {record("Able", "Al"), record("Baker", "Bo")}, {}},
      {"a roster player without one",
       {record("Able", "Al"), record("Cole", "Cy")},
       {"the game's file has no record of Baker, Bo of the roster."}},
      {"a rename that missed this game",
       {record("Able", "Al"), record("Barker", "Bo")},
       {"the game's file has no record of Baker, Bo of the roster.",
        "the game's file has a record of Barker, Bo, who is not on the roster."}},
      {"names differ in a first name only",
       {record("Able", "Al"), record("Baker", "Bob")},
       {"the game's file has no record of Baker, Bo of the roster.",
        "the game's file has a record of Baker, Bob, who is not on the roster."}},
  };
  for (const auto& c : cases) {
    gameFigures game;
    game.players = c.records;
    EXPECT_EQ(rosterFindings(roster, game), c.findings) << c.what;
  }
}

// The whole form over a season whose second game kept a player's old name:
// the check names both sides of it, under that game's label, and ends with
// status 1; the first game is sound.
TEST(RosterCheck, TheCheckFindsARenameThatReachedOnlySomeGames) {
  reportFixture f;
  f.makeTeam("Hawks", 9, 0);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  f.addGame("05/02/26", "Westside", locAway, gameNonconference);
  f.addGame("05/09/26", "Central", locHome, gameConference);
  const std::string second = f.current->getPath();
  f.current.reset();
  std::string bytes = readBytes(second);
  bytes.replace(bytes.find("Diaz\r\nAl"), 8, "Diaz\r\nAlan");
  writeBytes(second, bytes);

  std::ostringstream out, err;
  EXPECT_EQ(runBatchCheck({"--team", "Hawks"}, out, err), 1);
  EXPECT_EQ(out.str(),
            "Game 2, May 9 Central (Home): the game's file has no record of Diaz, Al of the roster.\n"
            "Game 2, May 9 Central (Home): the game's file has a record of Diaz, Alan, who is not on the roster.\n");
  EXPECT_EQ(err.str(), "");
}

}  // namespace
