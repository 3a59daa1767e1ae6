/*
 * Checks the inning-by-inning score of one game as exact text. game() fills in the runs and adds
 * up the finals, a test sets hits and errors where it needs them, and lineScore() returns what is
 * written. The side that batted first takes the upper row, and an X replaces the last inning of a
 * side that batted second and won without scoring in it.
 */
#include "reports/tgLineScore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/goldenText.h"

namespace {

gameLineScore game(const std::string& team, const std::string& opponent, bool teamFirst,
                   const std::vector<std::uint16_t>& teamRuns,
                   const std::vector<std::uint16_t>& opponentRuns) {
  // The sums below count on zero scores in a new gameLineScore; hits and errors keep their
  // defaults until a test sets them.
  gameLineScore g;
  g.teamName = team;
  g.opponentName = opponent;
  g.scores[scoreIndex::innings] = static_cast<std::uint16_t>(teamRuns.size());
  g.scores[scoreIndex::battedFirst] = teamFirst ? 1 : 0;
  // Both sides are read up to the length of teamRuns, so opponentRuns must not be shorter.
  for (std::size_t i = 0; i < teamRuns.size(); ++i) {
    g.scores[scoreIndex::teamInning1 + i] = teamRuns[i];
    g.scores[scoreIndex::teamScore] += teamRuns[i];
    g.scores[scoreIndex::opntInning1 + i] = opponentRuns[i];
    g.scores[scoreIndex::opntScore] += opponentRuns[i];
  }
  return g;
}

// The default items print everything. Given in braces, the four flags are each inning, runs, hits
// and errors.
std::string lineScore(const gameLineScore& g, lineScoreItems items = {}) {
  std::ostringstream out;
  writeTGLineScore(out, g, items);
  return out.str();
}

// The Eagles bat second and lead 5 to 3 with a stored 0 in the seventh, which prints as X. The X
// comes from the result and the batting order; the scores hold only numbers.
TEST(TeamGameLineScore, SevenInningWinBattingSecondShowsX) {
  gameLineScore g = game("Eagles", "Central", false, {0, 1, 0, 2, 0, 2, 0}, {1, 0, 0, 0, 2, 0, 0});
  g.teamHits = 5;
  g.teamErrors = 1;
  g.opntHits = 4;
  g.opntErrors = 1;
  EXPECT_EQ(lineScore(g), reportEnds(R"(                            1  2  3   4  5  6   7     R  H  E
                          -----------------------------------
                  Central   1  0  0   0  2  0   0     3  4  1
                   Eagles   0  1  0   2  0  2   X     5  5  1
)"));
}

// Batting second and winning is not enough for an X: the 2 runs of the ninth turn 1 to 2 into 3 to
// 2 and have to be shown.
TEST(TeamGameLineScore, WinnerWhoBattedInTheLastInningShowsItsRuns) {
  // The home side scored the winning runs in the bottom of the ninth.
  gameLineScore g = game("Eagles", "Central", false, {0, 0, 0, 1, 0, 0, 0, 0, 2}, {0, 2, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(lineScore(g, {true, true, false, false}), reportEnds(R"(                            1  2  3   4  5  6   7  8  9     R
                          -----------------------------------
                  Central   0  2  0   0  0  0   0  0  0     2
                   Eagles   0  0  0   1  0  0   0  0  2     3
)"));
}

// The X rule applies to either side: here the opponent bats second and wins 4 to 2. With no totals
// the rows still end in three blanks, while the line of inning numbers does not.
TEST(TeamGameLineScore, OpponentBattingSecondWinsWithoutBattingInTheNinth) {
  gameLineScore g = game("Eagles", "Westside", true, {0, 0, 1, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 2, 0, 0, 1, 0, 0});
  EXPECT_EQ(lineScore(g, {true, false, false, false}), reportEnds(R"(                                1  2  3   4  5  6   7  8  9
                              -----------------------------
                       Eagles   0  0  1   0  0  1   0  0  0   
                     Westside   1  0  0   2  0  0   1  0  X   
)"));
}

// The totals appear once, beside the last innings. The Eagles bat second and win 6 to 5 with a run
// in the twelfth, so that inning shows 1. Their errors are never set and print as 0.
TEST(TeamGameLineScore, ExtraInningsTakeASecondBlockWithTheTotals) {
  gameLineScore g = game("Eagles", "Northside Academy", false, {2, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1},
                         {0, 3, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0});
  g.teamHits = 9;
  g.opntHits = 7;
  g.opntErrors = 2;
  EXPECT_EQ(lineScore(g), reportEnds(R"(                                   1  2  3   4  5  6   7  8  9   
                                 -----------------------------
               Northside Academy   0  3  0   0  0  1   0  1  0   
                          Eagles   2  0  0   0  2  0   1  0  0   

                                  10 11 12     R  H  E
                                 ---------------------
               Northside Academy   0  0  0     5  7  2
                          Eagles   0  0  1     6  9  0
)"));
  // Without each inning: one block of totals only.
  EXPECT_EQ(lineScore(g, {false, true, true, true}), reportEnds(R"(                                                 R  H  E
                                               ---------
                             Northside Academy   5  7  2
                                        Eagles   6  9  0
)"));
}

// The side batting second has 0 in the eighteenth, but at 2 to 2 nobody has won, so the 0 stays.
// Eighteen innings fill two blocks of nine exactly, and the totals follow in the second without
// opening a third.
TEST(TeamGameLineScore, EighteenInningsTieHasNoX) {
  std::vector<std::uint16_t> team(18, 0), opponent(18, 0);
  team[0] = 1;
  team[17] = 1;
  opponent[15] = 2;
  gameLineScore g = game("Eagles", "Central", true, team, opponent);
  EXPECT_EQ(lineScore(g, {true, true, false, false}), reportEnds(R"(                              1  2  3   4  5  6   7  8  9   
                            -----------------------------
                     Eagles   1  0  0   0  0  0   0  0  0   
                    Central   0  0  0   0  0  0   0  0  0   

                             10 11 12  13 14 15  16 17 18     R
                            -----------------------------------
                     Eagles   0  0  0   0  0  0   0  0  1     2
                    Central   0  0  0   0  0  0   2  0  0     2
)"));
}

// Names are right-aligned, so the 5 letters of "Ducks" end under the last of the 24 above. A game
// of one inning is enough, because only the runs are printed.
TEST(TeamGameLineScore, ShorterNameStandsUnderTheLongerOnesEnd) {
  gameLineScore g = game("Riverside Community Coll", "Ducks", true, {3}, {1});
  EXPECT_EQ(lineScore(g, {false, true, false, false}), reportEnds(R"(                                                   R
                                                 ---
                        Riverside Community Coll   3
                                           Ducks   1
)"));
}

}  // namespace
