// Who answers for what: earned and unearned runs (the errors that would
// have ended the inning, the relief pitcher who has no benefit of them, the
// notation's marks, the earned runs a file gives), the pitcher charged with
// a runner left on base, a walk on a count that favoured the batter when the
// pitcher was changed, a strikeout completed by a substitute batter.
#include <gtest/gtest.h>

#include <algorithm>

#include "scoring/gameBox.h"
#include "support/scorebook.h"

namespace {

std::uint16_t teamEarnedRuns(const scorebook& game, side fielding) { return game.state().at(fielding).teamEarnedRuns; }

TEST(EarnedRuns, RunsAfterAnErrorThatWouldHaveEndedTheInningAreUnearned) {
  scorebook game;
  ASSERT_EQ(game.plays({"K", "K", "E6", "HR/F7.1-H", "K"}), "");
  EXPECT_EQ(game.figures("h1"), "fullInnings=1 hitsAllowed=1 runsAllowed=2 pitchStrikeOuts=3");
  EXPECT_EQ(game.figures("h6"), "fieldingErrors=1");
  EXPECT_EQ(teamEarnedRuns(game, side::home), 0);

  // The same runs with the error as the first out of the inning are earned,
  // but for the runner who reached on it.
  scorebook early;
  ASSERT_EQ(early.plays({"E6", "K", "HR/F7.1-H", "K", "K"}), "");
  EXPECT_EQ(early.figures("h1"), "fullInnings=1 hitsAllowed=1 runsAllowed=2 earnedRuns=1 pitchStrikeOuts=3");
  EXPECT_EQ(teamEarnedRuns(early, side::home), 1);
}

TEST(EarnedRuns, ARunIsJudgedBeforeTheOutsOfItsOwnPlay) {
  // With two out, the runner from third scores before the runner from
  // first is thrown out at third: the run counts and is earned.
  scorebook game;
  ASSERT_EQ(game.plays({"K", "K", "S8", "S7.1-3", "S8.3-H;1X3(85)"}), "");
  EXPECT_EQ(game.figures("h1"), "fullInnings=1 hitsAllowed=3 runsAllowed=1 earnedRuns=1 pitchStrikeOuts=2");
  EXPECT_EQ(teamEarnedRuns(game, side::home), 1);

  // An error with none out, then a double play on which a run scores: the
  // error takes one chance, the double play's outs come after the run.
  scorebook twice;
  ASSERT_EQ(twice.plays({"S8", "S8.1-2", "E3.2-3;1-2", "4(1)3/GDP.3-H(NR);2-3"}), "");
  EXPECT_EQ(twice.figures("h1"), "thirdInnings=2 hitsAllowed=2 runsAllowed=1 earnedRuns=1");
  EXPECT_EQ(teamEarnedRuns(twice, side::home), 1);
}

TEST(EarnedRuns, AReliefPitcherHasNoBenefitOfTheChancesBeforeHim) {
  scorebook game;
  ASSERT_EQ(game.plays({"K", "E6", "K"}), "");  // two out, and the error would have been the third
  ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
  ASSERT_EQ(game.plays({"S8.1-2", "HR/F7.2-H;1-H", "K"}), "");
  EXPECT_EQ(game.figures("h1"), "thirdInnings=2 runsAllowed=1 pitchStrikeOuts=2");
  EXPECT_EQ(game.figures("h10"), "thirdInnings=1 hitsAllowed=2 runsAllowed=2 earnedRuns=2 pitchStrikeOuts=1");
  EXPECT_EQ(teamEarnedRuns(game, side::home), 0);
}

TEST(EarnedRuns, TheNotationsMarksAndTheFilesEarnedRunsWin) {
  scorebook game;
  ASSERT_EQ(game.plays({"S8", "HR/F7.1-H(UR)", "D8", "S9.2-H(TUR)", "K", "K", "K"}), "");
  EXPECT_EQ(game.figures("h1"), "fullInnings=1 hitsAllowed=4 runsAllowed=3 earnedRuns=2 pitchStrikeOuts=3");
  EXPECT_EQ(teamEarnedRuns(game, side::home), 1);
  ASSERT_EQ(game.add("data,er,h1,1"), "");
  const gameBox box = boxScore(game.state());
  EXPECT_EQ(box.at(side::home).players[game.state().at(side::home).find("h1")].stats[statSlot::earnedRuns], 1);
  EXPECT_EQ(box.at(side::home).totals[statSlot::earnedRuns], 1);
  EXPECT_EQ(box.at(side::home).teamEarnedRuns, 1);
}

TEST(EarnedRuns, ATeamUnearnedRunIsEarnedForItsPitcher) {
  // Two out and an error would have ended the inning; the relief pitcher
  // lets in the runners h1 left. The one marked (TUR) is earned for h1
  // though unearned for the team; the one who reached on the error is not.
  const struct {
    std::string_view scoring;
    const char* h1;
  } cases[] = {
      {"D8.3-H(TUR);2-H(UR)", "thirdInnings=1 hitsAllowed=1 runsAllowed=2 earnedRuns=1 pitchStrikeOuts=1"},
      {"D8.3-H;2-H", "thirdInnings=1 hitsAllowed=1 runsAllowed=2 pitchStrikeOuts=1"},
  };
  for (const auto& c : cases) {
    scorebook game;
    ASSERT_EQ(game.plays({"K", "S8", "E6.1-2"}), "");
    ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
    ASSERT_EQ(game.plays({"63.2-3;1-2", c.scoring}), "");
    EXPECT_EQ(game.figures("h1"), c.h1) << c.scoring;
    EXPECT_EQ(teamEarnedRuns(game, side::home), 0) << c.scoring;
  }
}

TEST(Responsibility, ARunnerLeftOnBaseIsThePitchersWhoLetHimOn) {
  scorebook game;
  ASSERT_EQ(game.play("W"), "");
  ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
  ASSERT_EQ(game.play("HR/F7.1-H"), "");
  EXPECT_EQ(game.figures("h1"), "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1");
  EXPECT_EQ(game.figures("h10"), "hitsAllowed=1 runsAllowed=1 earnedRuns=1");

  // A batter whose grounder forces out a runner the first pitcher left on
  // base takes that runner's place on the first pitcher's account.
  scorebook forced;
  ASSERT_EQ(forced.play("W"), "");
  ASSERT_EQ(forced.sub("h10", 1, 1, 1), "");
  ASSERT_EQ(forced.plays({"64(1)/FO.B-1", "HR/F7.1-H"}), "");
  EXPECT_EQ(forced.figures("h1"), "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1");
  EXPECT_EQ(forced.figures("h10"), "thirdInnings=1 hitsAllowed=1 runsAllowed=1 earnedRuns=1");

  // A file may say who answers for a runner.
  scorebook adjusted;
  ASSERT_EQ(adjusted.play("W"), "");
  ASSERT_EQ(adjusted.sub("h10", 1, 1, 1), "");
  ASSERT_EQ(adjusted.add("presadj,h10,1"), "");
  ASSERT_EQ(adjusted.play("HR/F7.1-H"), "");
  EXPECT_EQ(adjusted.figures("h1"), "walksAllowed=1 firstBatterWalks=1");
  EXPECT_EQ(adjusted.figures("h10"), "hitsAllowed=1 runsAllowed=2 earnedRuns=2");
}

TEST(Responsibility, ARelievedPitcherAnswersForAsManyRunsAsHeLeftRunners) {
  // h1 leaves a runner on base and h10 comes in. h1 answers for the next run
  // to score, unless his runner is put out without the batter's action.
  const struct {
    std::vector<std::string_view> before, after;  // the plays before and after the change
    const char *h1, *h10;
  } cases[] = {
      // His runner thrown out at home on a hit: the batter's run is his.
      {{"D8"},
       {"S7.2XH(72)", "HR/F7.1-H"},
       "hitsAllowed=1 runsAllowed=1 earnedRuns=1",
       "thirdInnings=1 hitsAllowed=2 runsAllowed=1 earnedRuns=1"},
      // Both out on a double play: still one run to answer for.
      {{"W"},
       {"64(1)3/GDP", "W", "HR/F7.1-H"},
       "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1",
       "thirdInnings=2 hitsAllowed=1 runsAllowed=1 earnedRuns=1 walksAllowed=1"},
      // His runner put out at home on a fielder's choice: the runner who
      // scores first is his, though h10 let him on.
      {{"W"},
       {"D8.1-3", "FC5.3XH(52);2-3;B-1", "S8.3-H;1-2"},
       "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1",
       "thirdInnings=1 hitsAllowed=2"},
      // Caught stealing, without the batter's action: nothing to answer for.
      {{"W"},
       {"CS2(26)", "W", "HR/F7.1-H"},
       "walksAllowed=1 firstBatterWalks=1",
       "thirdInnings=1 hitsAllowed=1 runsAllowed=2 earnedRuns=2 walksAllowed=1"},
  };
  for (const auto& c : cases) {
    scorebook game;
    for (std::string_view play : c.before) ASSERT_EQ(game.play(play), "") << play;
    ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
    for (std::string_view play : c.after) ASSERT_EQ(game.play(play), "") << play;
    EXPECT_EQ(game.figures("h1"), c.h1) << c.after.front();
    EXPECT_EQ(game.figures("h10"), c.h10) << c.after.front();
  }
}

TEST(Responsibility, AWalkOnACountThatFavouredTheBatterIsThePitcherReplaced) {
  const struct {
    const char* before;  // the pitches before the change
    const char *h1, *h10;
  } cases[] = {
      {"BB", "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1",
       "hitsAllowed=1 runsAllowed=1 earnedRuns=1"},
      {"BBC", "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1",
       "hitsAllowed=1 runsAllowed=1 earnedRuns=1"},
      {"BBBCC", "runsAllowed=1 earnedRuns=1 walksAllowed=1 firstBatterWalks=1",
       "hitsAllowed=1 runsAllowed=1 earnedRuns=1"},
      {"B", "all zero", "hitsAllowed=1 runsAllowed=2 earnedRuns=2 walksAllowed=1 firstBatterWalks=1"},
      {"BCC", "all zero", "hitsAllowed=1 runsAllowed=2 earnedRuns=2 walksAllowed=1 firstBatterWalks=1"},
  };
  for (const auto& c : cases) {
    scorebook game;
    const std::string before = c.before;
    ASSERT_EQ(game.play("NP", before), "");
    ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
    ASSERT_EQ(
        game.play("W", before + std::string(".") + std::string(4 - std::count(before.begin(), before.end(), 'B'), 'B')),
        "");
    ASSERT_EQ(game.play("HR/F7.1-H"), "");
    EXPECT_EQ(game.figures("h1"), c.h1) << c.before;
    EXPECT_EQ(game.figures("h10"), c.h10) << c.before;
  }
}

TEST(Responsibility, APitcherNamedByTheSideAtBatHasNoPartInItsBattersWalk) {
  // The visitors name their next pitcher while they bat, on a count of 2-0
  // against the home side's reliever: the walk is still the reliever's, and
  // the visitors' pitchers are charged with nothing.
  scorebook game(9, {}, true);
  ASSERT_EQ(game.play("K"), "");
  ASSERT_EQ(game.sub("h11", 1, 0, 1), "");
  ASSERT_EQ(game.play("NP", "BB"), "");
  ASSERT_EQ(game.sub("v11", 0, 0, 1), "");
  ASSERT_EQ(game.play("W", "BB.BB"), "");
  ASSERT_EQ(game.play("HR/F7.1-H"), "");
  EXPECT_EQ(game.figures("h1"), "thirdInnings=1 pitchStrikeOuts=1");
  EXPECT_EQ(game.figures("h11"), "hitsAllowed=1 runsAllowed=2 earnedRuns=2 walksAllowed=1");
  EXPECT_EQ(game.figures("v1"), "all zero");
  EXPECT_EQ(game.figures("v11"), "all zero");
}

TEST(Responsibility, AStrikeoutCompletedByASubstituteWithTwoStrikesIsTheFirstBatters) {
  scorebook game;
  ASSERT_EQ(game.play("NP", "CS"), "");
  ASSERT_EQ(game.sub("v10", 0, 1, 11), "");
  ASSERT_EQ(game.play("K", "CS.C"), "");
  EXPECT_EQ(game.figures("v1"), "atBats=1 strikeOuts=1 calledThirdStrikes=1");
  EXPECT_EQ(game.figures("v10"), "all zero");

  // With one strike, or when the substitute does anything else, it is his.
  scorebook one;
  ASSERT_EQ(one.play("NP", "C"), "");
  ASSERT_EQ(one.sub("v10", 0, 1, 11), "");
  ASSERT_EQ(one.play("K", "C.SS"), "");
  EXPECT_EQ(one.figures("v1"), "all zero");
  EXPECT_EQ(one.figures("v10"), "atBats=1 strikeOuts=1");

  scorebook walked;
  ASSERT_EQ(walked.play("NP", "CS"), "");
  ASSERT_EQ(walked.sub("v10", 0, 1, 11), "");
  ASSERT_EQ(walked.play("W", "CS.BBBB"), "");
  EXPECT_EQ(walked.figures("v1"), "all zero");
  EXPECT_EQ(walked.figures("v10"), "walks=1");
}

TEST(Responsibility, EachPitcherIsCountedHisOwnPitches) {
  scorebook game;
  // The time at bat's later records repeat its earlier pitches.
  ASSERT_EQ(game.play("NP", "BC"), "");
  ASSERT_EQ(game.play("NP", "BC1"), "");
  ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
  ASSERT_EQ(game.play("S8", "BC1.FBX"), "");
  ASSERT_EQ(game.play("K", "CFFBS"), "");
  const sideState& home = game.state().at(side::home);
  EXPECT_EQ(home.players[home.find("h1")].pitches, (pitchTally{2, 1, 1}));
  EXPECT_EQ(home.players[home.find("h10")].pitches, (pitchTally{8, 2, 6}));
}

}  // namespace
