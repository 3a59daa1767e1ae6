// The forms of the real files of other eras: games scored without pitches,
// the old event codes and marks, the changes of players in a league without
// the designated hitter, and the scorer's rulings the notation carries.
#include <gtest/gtest.h>

#include "scoring/gameBox.h"
#include "support/scorebook.h"

namespace {

// The batter due to bat now, by id.
std::string due(const scorebook& game) {
  const gameState& state = game.state();
  return state.at(state.batting()).players[state.batterDue()].id;
}

TEST(EraForms, TheRecordBeforeAReliefPitcherWhileThePitchersPlaceIsEmpty) {
  // Without the designated hitter, a pinch hitter bats for the pitcher; his
  // side's next half begins with a record of no play before the relief
  // pitcher comes in.
  scorebook game;
  game.retireSide();
  ASSERT_EQ(game.sub("h10", 1, 1, 11), "");
  ASSERT_EQ(game.play("K"), "");
  game.retireSide();
  EXPECT_EQ(game.state().at(side::home).pitcher(), nobody);
  EXPECT_EQ(game.add("play,2,0,v4,??,,NP"), "");
  EXPECT_EQ(game.add("play,2,0,v4,00,.,NP"), "");
  // No play may be made until a pitcher is in.
  EXPECT_EQ(game.play("63"), "Inning 2, top: there is no fielder at position 1.");
  ASSERT_EQ(game.sub("h11", 1, 1, 1), "");
  EXPECT_EQ(due(game), "v4");
  ASSERT_EQ(game.play("K"), "");
  EXPECT_EQ(game.figures("h11"), "thirdInnings=1 pitchStrikeOuts=1");
  EXPECT_EQ(game.figures("h1"), "fullInnings=1 pitchStrikeOuts=3");
}

TEST(EraForms, ACaughtStealingThatAnErrorUndidIsStillCharged) {
  // The runner would have been out: caught stealing is charged, the fielder
  // who dropped the throw has the error, and the runner stands where the
  // play left him.
  const struct {
    std::string_view play;
    const char* bases;
    std::vector<std::pair<const char*, const char*>> figures;
  } cases[] = {
      {"CS2(E4).1-2", "2:v1", {{"v1", "stolenBaseAttempts=1"}, {"h4", "fieldingErrors=1"}, {"h2", "stealAttempts=1"}}},
      {"CS2(2E4)",
       "2:v1",
       {{"v1", "stolenBaseAttempts=1"},
        {"h4", "fieldingErrors=1"},
        {"h2", "infieldAssists=1 stealAttempts=1 runnersCaught=1"}}},
      {"POCS2(1E4)", "2:v1", {{"v1", "stolenBaseAttempts=1"}, {"h1", "infieldAssists=1 pitchPickoffAssists=1"}}},
      // A pickoff throw away is no caught stealing.
      {"PO1(E1/TH).1-2", "2:v1", {{"v1", "all zero"}, {"h1", "throwingErrors=1"}}},
  };
  for (const auto& c : cases) {
    scorebook before;
    ASSERT_EQ(before.play("S8"), "");
    scorebook game = before;
    ASSERT_EQ(game.play(c.play), "") << c.play;
    EXPECT_EQ(game.bases(), c.bases) << c.play;
    EXPECT_EQ(game.state().outs, 0) << c.play;
    for (const auto& [id, figures] : c.figures)
      EXPECT_EQ(playFigures(before, game, id), figures) << c.play << ", " << id;
  }

  // The out the error took away counts toward the inning's end: the runs
  // after it, with what would have been the third out, are unearned.
  scorebook game;
  ASSERT_EQ(game.plays({"K", "K", "S8", "CS2(E4).1-2", "HR/F7.2-H", "K"}), "");
  EXPECT_EQ(game.figures("h1"), "fullInnings=1 hitsAllowed=2 runsAllowed=2 pitchStrikeOuts=3");
  EXPECT_EQ(game.state().at(side::home).teamEarnedRuns, 0);
}

}  // namespace

TEST(EraForms, AnOutByFieldersTheFileDoesNotKnow) {
  // The games pieced together from box scores write 99 for the fielders of
  // an out they do not know: the out is made and counted, no fielder has
  // its putout or assists, and the side's box keeps the outs unnamed.
  const struct {
    std::vector<std::string_view> before;
    std::string_view play;
    const char* bases;
    std::vector<std::pair<const char*, const char*>> figures;
  } cases[] = {
      {{}, "99", "", {{"v1", "atBats=1"}, {"h1", "outs=1"}, {"h9", "all zero"}}},
      {{"S8"}, "99/SH.1-2", "2:v1", {{"v2", "sacrifices=1"}, {"h1", "outs=1"}}},
      {{"D8", "SB3"},
       "99/SF.3-H",
       "",
       {{"v2", "runsBattedIn=1 sacrifices=1"}, {"h1", "runsAllowed=1 earnedRuns=1 outs=1"}}},
      {{"S8"}, "99.1-2", "2:v1", {{"v2", "atBats=1"}}},
      {{"S8"}, "CS2(99)", "", {{"v1", "stolenBaseAttempts=1"}, {"h2", "stealAttempts=1"}, {"h1", "outs=1"}}},
      {{}, "S.BX2(99)", "", {{"v1", "atBats=1 hits=1"}, {"h1", "hitsAllowed=1 outs=1"}}},
  };
  for (const auto& c : cases) {
    scorebook before;
    for (std::string_view play : c.before) ASSERT_EQ(before.play(play), "") << play;
    scorebook game = before;
    ASSERT_EQ(game.play(c.play), "") << c.play;
    EXPECT_EQ(game.bases(), c.bases) << c.play;
    for (const auto& [id, figures] : c.figures)
      EXPECT_EQ(playFigures(before, game, id), figures) << c.play << ", " << id;
    const gameBox box = boxScore(game.state());
    EXPECT_EQ(box.at(side::home).totals[statSlot::putOuts],
              boxScore(before.state()).at(side::home).totals[statSlot::putOuts])
        << c.play;
    EXPECT_EQ(box.at(side::home).unknownPutOuts, 1) << c.play;
  }
}
