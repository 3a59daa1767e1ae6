// The worked examples of the report layouts, character for character.

#include <gtest/gtest.h>

#include <sstream>

#include "reportFixture.h"
#include "reports/psReport.h"
#include "reports/seasonHeading.h"
#include "reports/tgTables.h"
#include "reports/tsgSections.h"
#include "support/goldenText.h"

namespace {

using namespace statSlot;

TEST(WorkedExample, TeamGameHittingTableWithTeamTotals) {
  tgOptions options{};
  for (std::size_t word : {13, 14, 15, 16, 30, 76}) options[word] = 1;
  playerRecordList players;
  playerRecord baker(playerName("Baker", "Tom"));
  baker.setStatRecord(playerSlots({{atBats, 4}, {runs, 1}, {hits, 2}}));
  players.insert(baker);
  teamGameTableData data;
  data.teamName = "Eagles";
  data.opponentName = "Central";
  data.inningsPerGame = 7;
  std::ostringstream out;
  writeHitStats(out, options, players, data);
  EXPECT_EQ(out.str(), reportEnds(R"(
        Hitting and Running
==================================
                  AB   R   H   Avg
----------------------------------
Baker, Tom         4   1   2  .500
----------------------------------
Eagles             4   1   2  .500
==================================
)"));
}

TEST(WorkedExample, PlayerSeasonFieldingTableWithTotalsAndAverages) {
  psOptions options{};
  for (std::size_t word : {36, 40, 42, 47, 70, 71}) options[word] = 1;
  playerRecord central, westside;
  central.setStatRecord(playerSlots({{putOuts, 4}, {fieldingErrors, 1}}));
  westside.setStatRecord(playerSlots({{putOuts, 3}}));
  playerGSList games{playerGameStats("Central", central), playerGameStats("Westside", westside)};
  std::ostringstream out;
  writeFieldStats(out, options, games, seasonFigures{7, defaultRatingWeights()});
  EXPECT_EQ(out.str(), reportEnds(R"(
      Fielding and Catching
================================
                   PO   FE  FldA
--------------------------------
Central             4    1  .800
Westside            3    0 1.000
--------------------------------
        Totals:     7    1      
      Averages:   3.5  0.5  .875
================================
)"));
}

TEST(WorkedExample, TeamSeasonGamesHittingBlock) {
  reportFixture f;
  f.makeTeam("Eagles", 7, 0);
  f.addPlayer("Baker", "Tom", 12, 6, 0, 170, 3, 2);
  f.addGame("04/05/25", "Central", locHome, gameConference);
  f.setScore(true, {6}, {2});
  f.setStats("Baker", "Tom", {{atBats, 31}, {runs, 6}, {hits, 9}});
  f.addGame("04/12/25", "Northside Academy", locAway, gameConference);
  f.setScore(true, {3}, {4});
  f.setStats("Baker", "Tom", {{atBats, 28}, {runs, 3}, {hits, 5}});

  tsgOptions options{};
  for (std::size_t word : {14, 15, 16, 17, 31, 77, 78}) options[word] = 1;
  schedList set;
  f.games->getDateOpntStrings(set);
  std::ostringstream out;
  writeTSGHitStats(out, options, gatherTSGData(set, *f.games, wantsTSGOpponents(options)),
                   seasonFigures{7, defaultRatingWeights()});
  EXPECT_EQ(out.str(), reportEnds(R"(
         Hitting and Running
=====================================
                   AB    R    H   Avg
-------------------------------------
Central            31    6    9  .290
Northside Academ   28    3    5  .179
-------------------------------------
    Team Totals    59    9   14      
  Team Averages  29.5  4.5  7.0  .237
=====================================
)"));
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST(WorkedExample, SeasonLineScoreOfSevenInnings) {
  seasonHeadingData data;
  data.teamName = "Eagles";
  data.scores[scoreIndex::innings] = 7;
  const std::uint16_t team[] = {12, 8, 10, 15, 7, 9, 6};
  const std::uint16_t opponents[] = {9, 6, 5, 8, 11, 4, 3};
  for (std::size_t i = 0; i < 7; ++i) {
    data.scores[scoreIndex::teamInning1 + i] = team[i];
    data.scores[scoreIndex::opntInning1 + i] = opponents[i];
  }
  data.scores[scoreIndex::teamScore] = 67;
  data.scores[scoreIndex::opntScore] = 46;
  data.totals = {88, 21, 70, 30};
  seasonHeadingItems items;
  items.teamName = items.title = false;
  items.conference = items.nonconference = items.tournament = items.season = false;
  std::ostringstream out;
  writeSeasonHeading(out, items, data);
  EXPECT_EQ(out.str(), reportEnds(R"(

                         1   2   3    4   5   6    7     R   H   E
                      --------------------------------------------
               Eagles   12   8  10   15   7   9    6    67  88  21
            Opponents    9   6   5    8  11   4    3    46  70  30

)"));
}

}  // namespace
