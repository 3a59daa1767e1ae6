// What the statistic reports print when there is nothing to list: no
// counted games, an empty player list, no ticked column, a block without a
// ticked column.

#include <gtest/gtest.h>

#include <sstream>

#include "reportFixture.h"
#include "reportTestText.h"
#include "reports/tgTables.h"
#include "reports/tsgSections.h"
#include "reports/tspSections.h"

namespace {

using namespace statSlot;

class SeasonWithoutFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    f.makeTeam("Eagles", 7, 0);
    f.addPlayer("Baker", "Tom", 12, 6, 0, 170, 3, posOutfield);
    f.addGame("05/02/26", "Westside", locAway, gameNonconference);  // not played yet
  }
  std::string hitting(const tsgOptions& options, std::uint16_t which) {
    schedList set;
    if (which == 1)
      f.games->getConfDOStrings(set);
    else
      f.games->getDateOpntStrings(set);
    std::ostringstream out;
    writeTSGHitStats(out, options, set, *f.games, seasonFigures{7, defaultRatingWeights()});
    return out.str();
  }
  reportFixture f;
};

TEST_F(SeasonWithoutFigures, EmptySetWithoutTotalsIsAnEmptyLinePerBlock) {
  tsgOptions options{};
  options[14] = options[15] = 1;
  EXPECT_EQ(hitting(options, 1), "\n");
}

TEST_F(SeasonWithoutFigures, EmptySetWithTeamTotalsShowsZeros) {
  tsgOptions options{};
  for (std::size_t word : {14, 15, 31, 77}) options[word] = 1;
  EXPECT_EQ(hitting(options, 1), reportEnds(R"(
    Hitting and Running
===========================
                   AB   Avg
---------------------------
    Team Totals     0  .000
===========================
)"));
}

TEST_F(SeasonWithoutFigures, GamesWithoutFiguresAverageToZero) {
  tsgOptions options{};
  for (std::size_t word : {14, 15, 31, 78}) options[word] = 1;
  EXPECT_EQ(hitting(options, 0), reportEnds(R"(
    Hitting and Running
===========================
                   AB   Avg
---------------------------
---------------------------
  Team Averages   0.0  .000
===========================
)"));
}

TEST_F(SeasonWithoutFigures, EmptyPlayerListShowsOnlyTheTotals) {
  tspOptions options{};
  for (std::size_t word : {15, 16, 32, 78}) options[word] = 1;
  schedList set;
  f.games->getDateOpntStrings(set);
  std::ostringstream out;
  writeTSPHitStats(out, options, set, {}, *f.games, seasonFigures{7, defaultRatingWeights()});
  EXPECT_EQ(out.str(), reportEnds(R"(
    Hitting and Running
===========================
                   AB   Avg
---------------------------
    Team Totals     0  .000
===========================
)"));
  options[78] = 0;
  std::ostringstream bare;
  writeTSPHitStats(bare, options, set, {}, *f.games, seasonFigures{7, defaultRatingWeights()});
  EXPECT_EQ(bare.str(), "\n");
}

class TeamGameTables : public ::testing::Test {
 protected:
  TeamGameTables() {
    playerRecord baker(playerName("Baker", "Tom"));
    statRecord s{};
    for (std::size_t i = 0; i < 16; ++i) s[i] = static_cast<std::uint16_t>(i % 3);
    baker.setStatRecord(s);
    players.insert(baker);
    data.teamName = "Eagles";
    data.opponentName = "Central";
    data.inningsPerGame = 7;
  }
  playerRecordList players;
  teamGameTableData data;
};

TEST_F(TeamGameTables, NoHittingColumnWritesNothing) {
  tgOptions options{};
  options[13] = options[76] = options[77] = 1;
  std::ostringstream out;
  writeHitStats(out, options, players, data);
  EXPECT_EQ(out.str(), "");
}

TEST_F(TeamGameTables, NoFieldingColumnLeavesNamesBetweenSixteenCharacterRules) {
  tgOptions options{};
  options[42] = options[76] = 1;
  std::ostringstream out;
  writeFieldStats(out, options, players, data);
  EXPECT_EQ(out.str(), reportEnds(R"(
Fielding and Catching
================
                
----------------
Baker, Tom      
----------------
Eagles          
================
)"));
}

TEST_F(TeamGameTables, SecondHittingBlockWithoutATickedColumnIsAnEmptyLine) {
  // Fifteen of the sixteen count columns: two blocks by the count, and the
  // second, from Avg on, holds nothing.
  tgOptions options{};
  options[13] = options[76] = 1;
  for (std::size_t word = 14; word <= 28; ++word) options[word] = 1;
  std::ostringstream out;
  writeHitStats(out, options, players, data);
  EXPECT_EQ(out.str(), reportEnds(R"(
                             Hitting and Running
============================================================================
                  AB   R   H  2B  3B  HR  BB RBI Sac  SO CSO  HP ROE  AR GWH
----------------------------------------------------------------------------
Baker, Tom         0   1   2   0   1   2   0   1   2   0   1   2   0   1   2
----------------------------------------------------------------------------
Eagles             0   1   2   0   1   2   0   1   2   0   1   2   0   1   2
============================================================================

)"));
}

TEST_F(TeamGameTables, PitchingHeaderStandsWithoutPitchers) {
  // Nobody pitched: the header still stands, with no rule after the body.
  tgOptions options{};
  options[59] = options[60] = 1;
  std::ostringstream out;
  writePitchStats(out, options, players, data);
  EXPECT_EQ(out.str(), reportEnds(R"(
       Pitching
=======================
                     IP
-----------------------
)"));
}

}  // namespace
