// The figures each kind of play gives the batter, the runners, the pitcher
// and the fielders: a table of plays and the figures that follow, exactly.
#include <gtest/gtest.h>

#include "scoring/gameBox.h"
#include "support/scorebook.h"

namespace {

TEST(Figures, EachKindOfPlayCreditsItsPlayers) {
  const struct {
    std::vector<std::string_view> before;  // the visitors' plays before
    std::string_view play;
    std::string pitches;
    std::vector<std::pair<const char*, const char*>> figures;  // player, his figures after the play alone
  } cases[] = {
      {{}, "S8/L", "", {{"v1", "atBats=1 hits=1"}, {"h1", "hitsAllowed=1"}, {"h8", "all zero"}}},
      {{}, "D7", "", {{"v1", "atBats=1 hits=1 doubles=1"}}},
      {{}, "DGR/L9", "", {{"v1", "atBats=1 hits=1 doubles=1"}}},
      {{}, "T9", "", {{"v1", "atBats=1 hits=1 triples=1"}}},
      {{"S8"},
       "HR/F7.1-H",
       "",
       {{"v2", "atBats=1 runs=1 hits=1 homeRuns=1 runsBattedIn=2"},
        {"v1", "runs=1"},
        {"h1", "hitsAllowed=1 runsAllowed=2 earnedRuns=2"}}},
      {{}, "W", "BBBB", {{"v1", "walks=1"}, {"h1", "walksAllowed=1 firstBatterWalks=1"}}},
      {{"K"}, "IW", "", {{"v2", "walks=1"}, {"h1", "walksAllowed=1"}}},
      {{}, "HP", "", {{"v1", "hitByPitch=1"}, {"h1", "hitBatters=1"}}},
      {{"W", "W", "W"}, "W.3-H", "", {{"v4", "walks=1 runsBattedIn=1"}}},
      {{"W", "W", "W"}, "HP.3-H", "", {{"v4", "runsBattedIn=1 hitByPitch=1"}}},
      {{"D8"}, "W+WP.2-H", "", {{"v2", "walks=1"}, {"h1", "runsAllowed=1 earnedRuns=1 walksAllowed=1 wildPitches=1"}}},
      // strikeouts: called when the last pitch was a called strike
      {{}, "K", "CBSC", {{"v1", "atBats=1 strikeOuts=1 calledThirdStrikes=1"}, {"h2", "putOuts=1"}}},
      {{}, "K", "CBS.S", {{"v1", "atBats=1 strikeOuts=1"}}},
      {{}, "K23", "", {{"h2", "infieldAssists=1"}, {"h3", "putOuts=1"}}},
      {{},
       "K+WP.B-1",
       "",
       {{"v1", "atBats=1 strikeOuts=1"}, {"h2", "all zero"}, {"h1", "wildPitches=1 pitchStrikeOuts=1"}}},
      {{}, "K+PB.B-1", "", {{"h2", "passedBalls=1"}}},
      // outs, sacrifices, double plays
      {{}, "63/G", "", {{"v1", "atBats=1"}, {"h6", "infieldAssists=1"}, {"h3", "putOuts=1"}}},
      {{}, "8/F", "", {{"h8", "putOuts=1"}, {"h1", "outs=1"}}},
      {{"S8"}, "54(B)/BG25/SH.1-2", "", {{"v2", "sacrifices=1"}, {"h5", "infieldAssists=1"}, {"h4", "putOuts=1"}}},
      {{"D8", "SB3"}, "8/SF.3-H", "", {{"v2", "runsBattedIn=1 sacrifices=1"}, {"h8", "putOuts=1"}}},
      {{"W", "W", "W"},
       "9/SF/DP.3-H;2X3(95)",
       "",
       {{"v4", "runsBattedIn=1 sacrifices=1"}, {"h9", "doublePlayAssists=1 putOuts=1"}, {"h5", "putOuts=1"}}},
      {{"D8", "SB3", "W"},
       "64(1)3/GDP.3-H",
       "",
       {{"v3", "atBats=1"},
        {"h6", "doublePlayAssists=1"},
        {"h4", "doublePlayAssists=1 putOuts=1"},
        {"h3", "putOuts=1"}}},
      {{"S8"}, "3(B)3(1)/LDP", "", {{"h3", "putOuts=2"}}},
      {{"W", "W"},
       "5(2)4(1)3/GTP",
       "",
       {{"h5", "doublePlayAssists=1 putOuts=1"},
        {"h4", "doublePlayAssists=1 putOuts=1"},
        {"h3", "putOuts=1"},
        {"h1", "outs=3"}}},
      {{"D8"}, "S9.2XH(92)", "", {{"h9", "outfieldAssists=1"}, {"h2", "putOuts=1"}}},
      {{"W"},
       "FC/G.1XH(1251)",
       "",
       {{"h1", "infieldAssists=1 putOuts=1 outs=1"}, {"h2", "infieldAssists=1"}, {"h5", "infieldAssists=1"}}},
      {{"D8", "SB3"}, "FC5.3-H;B-1", "", {{"v2", "atBats=1 runsBattedIn=1"}}},
      // errors
      {{}, "E6", "", {{"v1", "atBats=1 reachedOnError=1"}, {"h6", "fieldingErrors=1"}}},
      {{}, "E3/TH", "", {{"h3", "throwingErrors=1"}}},
      {{}, "5E3", "", {{"v1", "atBats=1 reachedOnError=1"}, {"h5", "infieldAssists=1"}, {"h3", "fieldingErrors=1"}}},
      {{"D8"}, "E6.2-H", "", {{"v2", "atBats=1 reachedOnError=1"}, {"h1", "runsAllowed=1 earnedRuns=1"}}},
      {{"D8"}, "E6.2-H(UR)", "", {{"h1", "runsAllowed=1"}}},
      {{"D8"}, "E6.2-H(RBI)", "", {{"v2", "atBats=1 runsBattedIn=1 reachedOnError=1"}}},
      // an error on which the runner from third would have scored anyway, before two out
      {{"T8"}, "E4/TH.3-H", "", {{"v2", "atBats=1 runsBattedIn=1 reachedOnError=1"}}},
      {{"T8", "K", "K"}, "E4/TH.3-H", "", {{"v4", "atBats=1 reachedOnError=1"}}},
      {{"D8"}, "S8.2-H(NR)", "", {{"v2", "atBats=1 hits=1"}}},
      {{"S8"}, "S8.1-3(E8/TH)", "", {{"h8", "throwingErrors=1"}}},
      {{"S8"}, "D8.1X3(5E6)", "", {{"h5", "infieldAssists=1"}, {"h6", "fieldingErrors=1"}}},
      {{}, "C/E2", "", {{"v1", "all zero"}, {"h2", "fieldingErrors=1"}}},
      {{}, "FLE5", "", {{"v1", "all zero"}, {"h5", "fieldingErrors=1"}}},
      // plays on runners, and the catcher's and the pitcher's part in them
      {{"S8"}, "SB2", "", {{"v1", "stolenBaseAttempts=1 stolenBases=1"}, {"h2", "stealAttempts=1"}}},
      {{"S8"},
       "CS2(26)",
       "",
       {{"v1", "stolenBaseAttempts=1"},
        {"h2", "infieldAssists=1 stealAttempts=1 runnersCaught=1"},
        {"h6", "putOuts=1"}}},
      {{"S8"}, "CS2(16)", "", {{"h2", "stealAttempts=1"}, {"h1", "infieldAssists=1 outs=1"}}},
      {{"S8"},
       "PO1(13)",
       "",
       {{"v1", "pickedOffBase=1"}, {"h1", "infieldAssists=1 pitchPickoffAssists=1 outs=1"}, {"h3", "putOuts=1"}}},
      {{"S8"}, "PO1(23)", "", {{"h2", "infieldAssists=1 pickoffAssists=1"}}},
      {{"S8"},
       "POCS2(1361)",
       "",
       {{"v1", "stolenBaseAttempts=1 pickedOffBase=1"},
        {"h1", "infieldAssists=1 putOuts=1 pitchPickoffAssists=1 outs=1"},
        {"h3", "infieldAssists=1"},
        {"h6", "infieldAssists=1"}}},
      {{"S8"}, "PO1(E1/TH).1-2", "", {{"v1", "all zero"}, {"h1", "throwingErrors=1"}}},
      {{"S8"}, "WP.1-2", "", {{"h1", "wildPitches=1"}}},
      {{"S8"}, "PB.1-2", "", {{"h2", "passedBalls=1"}}},
      {{"S8"}, "BK.1-2", "", {{"h1", "balks=1"}}},
      {{"S8"}, "DI.1-2", "", {{"v1", "all zero"}, {"h2", "all zero"}}},
  };
  for (const auto& c : cases) {
    scorebook before;
    for (std::string_view play : c.before) ASSERT_EQ(before.play(play), "") << play;
    scorebook game = before;
    ASSERT_EQ(game.play(c.play, c.pitches), "") << c.play;
    for (const auto& [id, figures] : c.figures)
      EXPECT_EQ(playFigures(before, game, id), figures) << c.play << ", " << id;
  }
}

}  // namespace
