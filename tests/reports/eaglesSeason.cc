#include "eaglesSeason.h"

using namespace statSlot;
namespace o = opntSlot;

void buildEaglesSeason(reportFixture& f) {
  f.makeTeam("Eagles", 7, 1);
  f.addPlayer("Baker", "Tom", 12, 6, 0, 170, 3, posOutfield);
  f.addPlayer("Adams", "Zed", 7, 5, 9, 150, 2, posInfield | posPitcher);
  f.addPlayer("Cole", "Ann", 3, 5, 4, 5, 0, posCatcher | posDesignatedHitter);

  f.addGame("03/14/25", "Central", locHome, gameConference);
  f.setScore(false, {0, 1, 0, 2, 0, 2, 0}, {1, 0, 0, 0, 2, 0, 0});
  f.setStats("Adams", "Zed",
             {{atBats, 3}, {runs, 1}, {hits, 2}, {doubles, 1}, {runsBattedIn, 2},
              {infieldAssists, 2}, {putOuts, 1},
              {fullInnings, 7}, {hitsAllowed, 4}, {runsAllowed, 3}, {earnedRuns, 2},
              {walksAllowed, 1}, {pitchStrikeOuts, 5}, {completeGame, 1}, {win, 1}});
  f.setStats("Baker", "Tom",
             {{atBats, 4}, {runs, 2}, {hits, 1}, {homeRuns, 1}, {runsBattedIn, 2},
              {strikeOuts, 1}, {putOuts, 3}, {fieldingErrors, 1}});
  f.setStats("Cole", "Ann",
             {{atBats, 3}, {runs, 2}, {hits, 1}, {walks, 1},
              {putOuts, 7}, {passedBalls, 1}, {stealAttempts, 2}, {runnersCaught, 1}});
  f.setOpponent({{o::opAtBats, 27}, {o::opRuns, 3}, {o::opHits, 4}, {o::opWalks, 1},
                 {o::opStrikeOuts, 5}, {o::opAssists, 6}, {o::opPutOuts, 18},
                 {o::opFieldingErrors, 1}, {o::opFullInnings, 6}, {o::opHitsAllowed, 4},
                 {o::opRunsAllowed, 5}, {o::opEarnedRuns, 4}, {o::opWalksAllowed, 1}});

  f.addGame("03/21/25", "Westside", locAway, gameNonconference);
  f.setScore(true, {0, 0, 1, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 2, 0, 0, 1, 0, 0});
  f.setStats("Adams", "Zed",
             {{atBats, 4}, {hits, 1}, {strikeOuts, 2},
              {fullInnings, 5}, {thirdInnings, 1}, {hitsAllowed, 6}, {runsAllowed, 4},
              {earnedRuns, 3}, {walksAllowed, 2}, {pitchStrikeOuts, 3}, {loss, 1}});
  f.setStats("Baker", "Tom",
             {{atBats, 4}, {runs, 1}, {hits, 2}, {triples, 1}, {putOuts, 2},
              {fullInnings, 2}, {thirdInnings, 2}, {hitsAllowed, 1}, {pitchStrikeOuts, 2}});
  f.setStats("Cole", "Ann",
             {{atBats, 3}, {runs, 1}, {stolenBaseAttempts, 2}, {stolenBases, 1},
              {putOuts, 6}, {throwingErrors, 1}});
  f.setOpponent({{o::opAtBats, 30}, {o::opRuns, 4}, {o::opHits, 7}, {o::opDoubles, 2},
                 {o::opPutOuts, 27}, {o::opFullInnings, 9}, {o::opHitsAllowed, 5},
                 {o::opRunsAllowed, 2}, {o::opEarnedRuns, 2}});

  f.addGame("04/02/25", "Northside Academy", locNeutral, gameTournament);
  f.setScore(false, {2, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1}, {0, 3, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0});
  f.setStats("Adams", "Zed",
             {{atBats, 5}, {runs, 2}, {hits, 2},
              {fullInnings, 8}, {thirdInnings, 1}, {hitsAllowed, 5}, {runsAllowed, 4},
              {earnedRuns, 3}});
  f.setStats("Baker", "Tom",
             {{atBats, 5}, {runs, 2}, {hits, 3}, {doubles, 1}, {runsBattedIn, 1},
              {gameWinningHit, 1}, {putOuts, 4},
              {fullInnings, 3}, {thirdInnings, 2}, {hitsAllowed, 2}, {runsAllowed, 1},
              {earnedRuns, 1}, {win, 1}});
  f.setStats("Cole", "Ann", {{atBats, 4}, {runs, 2}, {hits, 1}, {hitByPitch, 1}, {putOuts, 12}});
  f.setOpponent({{o::opAtBats, 40}, {o::opRuns, 5}, {o::opHits, 7}, {o::opFullInnings, 11},
                 {o::opThirdInnings, 2}, {o::opEarnedRuns, 5}});

  f.addGame("04/09/25", "Central", locAway, gameConference);
  f.setScore(true, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
             {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
  f.setStats("Adams", "Zed", {{atBats, 7}, {runs, 1}, {hits, 2}});
  f.setStats("Baker", "Tom", {{atBats, 7}, {runs, 2}, {hits, 1}});
  f.setStats("Cole", "Ann", {{atBats, 6}, {runs, 1}, {hits, 2}});
  f.setOpponent({{o::opAtBats, 60}, {o::opRuns, 4}, {o::opHits, 5}});

  f.addGame("01/05/26", "Lakeview", locHome, gameConference);
}
