// The usual advances a scorer leaves out: each kind of play over the bases
// it meets, the text the record keeps, and that the replay takes that text
// to where a scorebook would have the runners.
#include "scoring/usualAdvances.h"

#include <gtest/gtest.h>

#include "scoring/scorebookMarks.h"
#include "support/scorebook.h"

namespace {

struct usualCase {
  std::vector<std::string_view> before;  // plays of the visitors' first inning
  std::string_view typed;
  std::string_view kept;   // the record's event
  std::string_view bases;  // the runners after it, as scorebook::bases shows them
};

TEST(UsualAdvances, EachKindOfPlayMovesTheRunnersTheTextLeavesOut) {
  const usualCase cases[] = {
      // nobody on: nothing to add
      {{}, "S8", "S8", "1:v1"},
      {{}, "HR/F7", "HR/F7", ""},
      // a single moves forced runners only
      {{"S8"}, "S7", "S7.1-2", "1:v2 2:v1"},
      {{"D8"}, "S7", "S7", "1:v2 2:v1"},
      {{"S8", "S7"}, "S9", "S9.2-3;1-2", "1:v3 2:v2 3:v1"},
      {{"W", "W", "W"}, "S9", "S9.3-H;2-3;1-2", "1:v4 2:v3 3:v2"},
      {{"T8", "W"}, "S9", "S9.1-2", "1:v3 2:v2 3:v1"},
      // a typed advance stands; the others get the usual one
      {{"S8"}, "S7.1-3", "S7.1-3", "1:v2 3:v1"},
      {{"S8", "S7"}, "S9.2-H", "S9.2-H;1-2", "1:v3 2:v2"},
      // walks, hit batters, errors, fielder's choices and interference force
      {{"S8", "S7"}, "W", "W.2-3;1-2", "1:v3 2:v2 3:v1"},
      {{"D8"}, "BB", "W", "1:v2 2:v1"},
      {{"S8"}, "HP", "HP.1-2", "1:v2 2:v1"},
      {{"S8"}, "E6", "E6.1-2", "1:v2 2:v1"},
      {{"S8"}, "FC6", "FC6.1-2", "1:v2 2:v1"},
      {{"S8"}, "C/E2", "C/E2.1-2", "1:v2 2:v1"},
      // a force out: the batter is safe and forces the runner behind the out
      {{"S8", "S7"}, "54(1)", "54(1).2-3", "1:v3 3:v1"},
      // doubles move everyone two bases; triples and home runs score everyone
      {{"S8"}, "D7", "D7.1-3", "2:v2 3:v1"},
      {{"S8", "S7"}, "2B7", "D7.2-H;1-3", "2:v3 3:v2"},
      {{"S8", "D7"}, "T9", "T9.3-H;2-H", "3:v3"},
      {{"W", "W", "W"}, "HR", "HR.3-H;2-H;1-H", ""},
      // outs leave the runners where they are
      {{"S8"}, "63", "63", "1:v1"},
      {{"S8"}, "K", "K", "1:v1"},
      {{"S8", "S7"}, "6-4-3DP", "64(1)3/GDP", "2:v1"},
      // sacrifices
      {{"S8"}, "SAC1-3", "13/SH.1-2", "2:v1"},
      {{"S8", "D7.1-3"}, "SF8", "8/SF.3-H", "2:v2"},
      // plays on runners: the runner named moves, the others stay
      {{"S8", "S7"}, "SB3", "SB3", "1:v2 3:v1"},
      {{"S8", "S7"}, "CS3(25)", "CS3(25)", "1:v2"},
      // wild pitches, passed balls and balks move everyone when the text moves nobody
      {{"S8", "S7"}, "WP", "WP.2-3;1-2", "2:v2 3:v1"},
      {{"S8", "S7"}, "PB.2-3", "PB.2-3", "1:v2 3:v1"},
      {{"D8", "W"}, "BK", "BK.2-3;1-2", "2:v2 3:v1"},
      {{"S8"}, "K+WP", "K+WP.1-2", "2:v1"},
      {{"S8"}, "W+WP", "W+WP.1-2", "1:v2 2:v1"},
  };
  for (const usualCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " after " + std::to_string(c.before.size()) + " plays");
    scorebook game;
    for (std::string_view play : c.before) ASSERT_EQ(game.play(withUsualAdvances(game.state(), play)), "") << play;
    const std::string kept = withUsualAdvances(game.state(), standardForm(c.typed));
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(game.play(kept), "");
    EXPECT_EQ(game.bases(), c.bases);
  }
}

TEST(UsualAdvances, WhatTheNotationCannotReadComesBackAsTyped) {
  scorebook game;
  ASSERT_EQ(game.play("S8"), "");
  EXPECT_EQ(withUsualAdvances(game.state(), "ZZ9"), "ZZ9");
  EXPECT_EQ(withUsualAdvances(game.state(), "S7.1-"), "S7.1-");
}

TEST(UsualAdvances, AMoveTheTypedAdvancesMakeImpossibleIsLeftToTheReplayToRefuse) {
  // The runner from first typed to third meets the forced runner from second there.
  scorebook game;
  ASSERT_EQ(game.plays({"S8", "S7.1-2"}), "");
  const std::string kept = withUsualAdvances(game.state(), "S9.1-3");
  EXPECT_EQ(kept, "S9.2-3;1-3");
  EXPECT_EQ(game.play(kept), "Inning 1, top: two runners would be on third.");
}

}  // namespace
