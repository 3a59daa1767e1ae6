// A command whose save meets a file another program has changed since it
// was read: the command shows the message, saves nothing and goes no
// further, and the change typed again is saved.

#include <gtest/gtest.h>

#include "entry/gameCommands.h"
#include "entry/playerCommands.h"
#include "kit/keys.h"
#include "rosterFixture.h"

namespace {

const char* const teamChanged =
    "The team information was changed by another program and has been read again.  Enter the change again.";
const char* const gameChanged =
    "The game information was changed by another program and has been read again.  Enter the change again.";

const std::string smithJohn = "Smith\r\nJohn\r\n1 0 12 5 10 175 2 9\r\n";

class OtherProgramCommands : public rosterFixture {
 protected:
  void SetUp() override {
    openTeam(smithJohn);
    addGame("4/12/96", "Eagles");
  }
  // Types a player's first and last names into the Add Player dialog and
  // presses Enter, the default OK.
  void typePlayer(const std::string& first, const std::string& last) {
    field(first);
    screen.pushText(last);
    screen.pushKey(kbEnter);
  }
};

TEST_F(OtherProgramCommands, AddPlayerStopsAtATeamChangedElsewhere) {
  slTmFile other;
  ASSERT_EQ(other.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_EQ(other.addPlayer(std::make_unique<playerNmGr>("Jones", "Ann", 4, 5, 6, 120, 1, 0)), StoreResult::ok);
  const std::string otherTeam = teamBytes(), game = gameBytes(1);

  typePlayer("Cy", "Young");
  check([&] { ADD_FAILURE() << "no second Add Player dialog after the refusal"; });
  screen.pushKey(kbEsc);
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{teamChanged});
  EXPECT_EQ(teamBytes(), otherTeam);
  EXPECT_EQ(gameBytes(1), game) << "no game gets a player the roster does not have";
  EXPECT_NE(team.getPlayer("Jones, Ann"), nullptr);
  EXPECT_EQ(team.getPlayer("Young, Cy"), nullptr);
}

TEST_F(OtherProgramCommands, TheChangeTypedAgainIsSaved) {
  slTmFile other;
  ASSERT_EQ(other.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_EQ(other.addPlayer(std::make_unique<playerNmGr>("Jones", "Ann", 4, 5, 6, 120, 1, 0)), StoreResult::ok);
  typePlayer("Cy", "Young");
  addPlayers(desktop, team, *games, messages);
  messages.clear();

  typePlayer("Cy", "Young");
  screen.pushKey(kbEsc);
  addPlayers(desktop, team, *games, messages);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  slTmFile reread;
  ASSERT_EQ(reread.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  EXPECT_NE(reread.getPlayer("Jones, Ann"), nullptr);
  EXPECT_NE(reread.getPlayer("Young, Cy"), nullptr);
  EXPECT_NE(gameBytes(1).find("Young\r\nCy\r\n"), std::string::npos);
}

TEST_F(OtherProgramCommands, EditGameKeepsTheGameAnotherProgramSaved) {
  gameFile other(current->getPath());
  gameScores score{};
  score[scoreIndex::innings] = 7;
  score[scoreIndex::teamScore] = 4;
  ASSERT_EQ(other.setScores(score), StoreResult::ok);
  const std::string otherGame = gameBytes(1);

  std::vector<std::string> shown;
  field("Owls");
  screen.pushKey(kbAltO);
  editGame(desktop, *games, current.get(), messages, [&](std::string_view text) { shown.emplace_back(text); });
  EXPECT_EQ(messages.texts(), std::vector<std::string>{gameChanged});
  EXPECT_EQ(gameBytes(1), otherGame);
  EXPECT_EQ(current->getSchedItem().getOpponent(), "Eagles");
  EXPECT_EQ(current->getTeamScore(), 4) << "the open game holds what the other program saved";
  EXPECT_EQ(shown, std::vector<std::string>{});
}

}  // namespace
