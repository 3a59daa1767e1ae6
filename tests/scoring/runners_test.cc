// What each kind of play does to the outs, the bases and the score: one
// table, each case the plays before it, the play, and where the game
// stands after it.
#include <gtest/gtest.h>

#include "support/scorebook.h"

namespace {

// "outs 1, 1:v2 3:v1, 0-0".
std::string standing(const scorebook& game) {
  const gameState& s = game.state();
  return "outs " + std::to_string(s.outs) + ", " + (game.bases().empty() ? "empty" : game.bases()) + ", " +
         std::to_string(s.at(side::visitors).runs) + "-" + std::to_string(s.at(side::home).runs);
}

TEST(Runners, EachKindOfPlayMovesTheBatterAndTheRunners) {
  const struct {
    std::vector<std::string_view> before;
    std::string_view play;
    const char* after;
  } cases[] = {
      // hits
      {{}, "S8", "outs 0, 1:v1, 0-0"},
      {{"S8"}, "D7.1-3", "outs 0, 2:v2 3:v1, 0-0"},
      {{"S8"}, "T9.1-H", "outs 0, 3:v2, 1-0"},
      {{"W", "W"}, "HR/F7.2-H;1-H", "outs 0, empty, 3-0"},
      {{"S8"}, "DGR.1-3", "outs 0, 2:v2 3:v1, 0-0"},
      {{"S8"}, "S9.1X3(95)", "outs 1, 1:v2, 0-0"},
      {{"D8"}, "S9.2XH(92)", "outs 1, 1:v2, 0-0"},
      {{"S8"}, "D8.1X3(5E6)", "outs 0, 2:v2 3:v1, 0-0"},
      // a runner forced by the man behind him moves up though the text leaves him out
      {{"S8"}, "S7", "outs 0, 1:v2 2:v1, 0-0"},
      {{"S8", "S7"}, "5(2)/FO/G.B-1", "outs 1, 1:v3 2:v2, 0-0"},
      // walks, hit batters, interference: forced runners only
      {{"S8", "S7"}, "W", "outs 0, 1:v3 2:v2 3:v1, 0-0"},
      {{"S8", "SB2", "SB3", "S7"}, "IW", "outs 0, 1:v3 2:v2 3:v1, 0-0"},
      {{"S8", "D7.1-3"}, "HP", "outs 0, 1:v3 2:v2 3:v1, 0-0"},
      {{"W", "W", "W"}, "W.3-H", "outs 0, 1:v4 2:v3 3:v2, 1-0"},
      {{"S8"}, "C/E2", "outs 0, 1:v2 2:v1, 0-0"},
      // outs
      {{}, "63", "outs 1, empty, 0-0"},
      {{}, "8/F", "outs 1, empty, 0-0"},
      {{"S8"}, "64(1)3/GDP", "outs 2, empty, 0-0"},
      {{"S8"}, "3(B)3(1)/LDP", "outs 2, empty, 0-0"},
      {{"S8"}, "54(B)/BG25/SH.1-2", "outs 1, 2:v1, 0-0"},
      {{"S8", "S8.1-3"}, "8/SF.3-H", "outs 1, 1:v2, 1-0"},
      {{"S8"}, "FC5/G.1X2(54);B-1", "outs 1, 1:v2, 0-0"},
      {{"S8"}, "64(1)/FO/G", "outs 1, 1:v2, 0-0"},
      {{}, "E6", "outs 0, 1:v1, 0-0"},
      {{}, "FLE5", "outs 0, empty, 0-0"},
      // strikeouts, alone and with a play on a runner
      {{}, "K", "outs 1, empty, 0-0"},
      {{}, "K23", "outs 1, empty, 0-0"},
      {{}, "K+WP.B-1", "outs 0, 1:v1, 0-0"},
      {{"S8"}, "K+SB2", "outs 1, 2:v1, 0-0"},
      {{"S8"}, "K+CS2(26)/DP", "outs 2, empty, 0-0"},
      {{"S8"}, "K+PO1(13)", "outs 2, empty, 0-0"},
      {{"S8"}, "W+WP.1-3", "outs 0, 1:v2 3:v1, 0-0"},
      // plays on runners
      {{"S8"}, "SB2", "outs 0, 2:v1, 0-0"},
      {{"S8", "S8.1-2"}, "SB3;SB2", "outs 0, 2:v2 3:v1, 0-0"},
      {{"D8", "SB3"}, "SBH", "outs 0, empty, 1-0"},
      {{"S8"}, "SB2.1-3(E2/TH)", "outs 0, 3:v1, 0-0"},
      {{"S8"}, "CS2(26)", "outs 1, empty, 0-0"},
      {{"S8"}, "CS2(2E4)", "outs 0, 2:v1, 0-0"},
      {{"S8"}, "CS2(2E4).1-3", "outs 0, 3:v1, 0-0"},
      {{"T8"}, "CSH(12)", "outs 1, empty, 0-0"},
      {{"S8"}, "PO1(13)", "outs 1, empty, 0-0"},
      {{"S8"}, "PO1(E1).1-2", "outs 0, 2:v1, 0-0"},
      {{"S8"}, "POCS2(1361)", "outs 1, empty, 0-0"},
      {{"S8"}, "WP.1-2", "outs 0, 2:v1, 0-0"},
      {{"D8"}, "PB.2-3", "outs 0, 3:v1, 0-0"},
      {{"S8", "D8.1-3"}, "BK", "outs 0, 3:v2, 1-0"},
      {{"S8"}, "DI.1-2", "outs 0, 2:v1, 0-0"},
      {{"S8"}, "OA.1X2(26)", "outs 1, empty, 0-0"},
      {{"S8"}, "NP", "outs 0, 1:v1, 0-0"},
  };
  for (const auto& c : cases) {
    scorebook game;
    for (std::string_view play : c.before) ASSERT_EQ(game.play(play), "") << play;
    ASSERT_EQ(game.play(c.play), "") << c.play;
    EXPECT_EQ(standing(game), c.after) << c.play;
  }
}

TEST(Runners, TheThirdOutEndsTheHalfAndTheSideDueBatsNext) {
  scorebook game;
  ASSERT_EQ(game.plays({"S8", "K", "64(1)3/GDP"}), "");
  EXPECT_EQ(game.state().inning, 1u);
  EXPECT_TRUE(game.state().bottom);
  EXPECT_EQ(standing(game), "outs 0, empty, 0-0");
  EXPECT_EQ(game.state().at(side::visitors).due, 3u);  // v4 leads off the second
  game.retireSide();
  EXPECT_EQ(game.state().inning, 2u);
  EXPECT_FALSE(game.state().bottom);
  EXPECT_EQ(game.state().batterDue(), game.state().at(side::visitors).lineup[3]);

  // A runner out to end the half leaves his batter at bat: he leads off next.
  scorebook caught;
  ASSERT_EQ(caught.plays({"S8", "K", "K"}), "");
  ASSERT_EQ(caught.play("CS2(26)"), "");
  caught.retireSide();
  EXPECT_EQ(caught.state().batterDue(), caught.state().at(side::visitors).lineup[3]);
}

}  // namespace
