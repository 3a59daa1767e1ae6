// Who bats and who fields: pinch hitters and runners, defensive changes,
// the designated hitter and a pitcher who bats, and a batter out of turn
// that the file records.
#include <gtest/gtest.h>

#include "support/scorebook.h"

namespace {

std::string idAt(const scorebook& game, side team, playerIndex who) {
  return who == nobody ? "-" : game.state().at(team).players[who].id;
}

// "v1 v2 ... v9 | P v1 C v2 ...": the batting order and the fielders.
std::string lineup(const scorebook& game, side team) {
  const sideState& s = game.state().at(team);
  std::string text;
  for (playerIndex who : s.lineup) text += idAt(game, team, who) + " ";
  text += "|";
  for (std::size_t position = 1; position <= 10; ++position)
    if (s.fielders[position] != nobody)
      text += " " + std::to_string(position) + ":" + idAt(game, team, s.fielders[position]);
  return text;
}

TEST(Lineups, PinchHittersAndRunnersAndDefensiveChanges) {
  scorebook game;
  ASSERT_EQ(game.sub("v10", 0, 1, 11), "");  // bats for the pitcher
  EXPECT_EQ(game.state().at(side::visitors).players[game.state().batterDue()].id, "v10");
  ASSERT_EQ(game.play("S8"), "");
  ASSERT_EQ(game.sub("v11", 0, 1, 12), "");  // runs for him
  EXPECT_EQ(game.bases(), "1:v11");
  ASSERT_EQ(game.plays({"K", "K", "K"}), "");
  // The home side's catcher moves to first and a new catcher comes in, in
  // the ninth slot; the first baseman h3 leaves.
  ASSERT_EQ(game.sub("h2", 1, 2, 3), "");
  ASSERT_EQ(game.sub("h12", 1, 3, 2), "");
  EXPECT_EQ(lineup(game, side::home), "h1 h2 h12 h4 h5 h6 h7 h8 h9 | 1:h1 2:h12 3:h2 4:h4 5:h5 6:h6 7:h7 8:h8 9:h9");
  // The visitors need a pitcher and take the pinch runner to left field.
  ASSERT_EQ(game.sub("v12", 0, 7, 1), "");
  ASSERT_EQ(game.sub("v11", 0, 1, 7), "");
  EXPECT_EQ(lineup(game, side::visitors),
            "v11 v2 v3 v4 v5 v6 v12 v8 v9 | 1:v12 2:v2 3:v3 4:v4 5:v5 6:v6 7:v11 8:v8 9:v9");
  const sideState& visitors = game.state().at(side::visitors);
  for (const char* gone : {"v1", "v7", "v10"}) EXPECT_FALSE(visitors.players[visitors.find(gone)].inGame) << gone;
  EXPECT_EQ(game.play("K"), "");
  EXPECT_EQ(game.figures("v12"), "thirdInnings=1 pitchStrikeOuts=1");
}

TEST(Lineups, TheDesignatedHitterAndAPitcherWhoBats) {
  // v1 pitches and does not bat; v10 bats first in his place.
  scorebook dh(9, {}, true);
  EXPECT_EQ(lineup(dh, side::visitors),
            "v10 v2 v3 v4 v5 v6 v7 v8 v9 | 1:v1 2:v2 3:v3 4:v4 5:v5 6:v6 7:v7 8:v8 9:v9 10:v10");
  dh.retireSide();
  // A new pitcher takes v1's place; v1, who held no batting slot, leaves.
  ASSERT_EQ(dh.sub("v11", 0, 0, 1), "");
  const sideState& visitors = dh.state().at(side::visitors);
  EXPECT_FALSE(visitors.players[visitors.find("v1")].inGame);
  // The pitcher takes the designated hitter's slot: the designated hitter leaves.
  ASSERT_EQ(dh.sub("v11", 0, 1, 1), "");
  EXPECT_FALSE(visitors.players[visitors.find("v10")].inGame);
  EXPECT_EQ(lineup(dh, side::visitors), "v11 v2 v3 v4 v5 v6 v7 v8 v9 | 1:v11 2:v2 3:v3 4:v4 5:v5 6:v6 7:v7 8:v8 9:v9");
  EXPECT_EQ(dh.play("K"), "");
}

TEST(Lineups, ABatterOutOfTurnThatTheFileRecords) {
  scorebook game;
  ASSERT_EQ(game.play("S8"), "");
  EXPECT_EQ(game.add("play,1,0,v3,??,,K"), "Inning 1, top: v3 bats out of turn; v2 is due up.");
  ASSERT_EQ(game.add("ladj,0,3"), "");
  ASSERT_EQ(game.add("play,1,0,v3,??,,K"), "");
  // The batter after the one who batted is due next.
  EXPECT_EQ(game.state().at(side::visitors).players[game.state().batterDue()].id, "v4");
}

}  // namespace
