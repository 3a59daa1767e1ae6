// The consistency rules, each shown by a fault planted in an otherwise
// sound game: the fault must be found, by its own rule only.
#include "reports/gameCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

playerFigures player(const char* name, std::initializer_list<std::pair<std::size_t, std::uint16_t>> figures) {
  playerFigures p{"", "", name, {}};
  for (auto [slot, value] : figures) p.stats[slot] = value;
  return p;
}

// A home game won 3-2 in seven innings: we led after the top of the
// seventh, so we did not bat in its bottom half; two pitchers, a save.
gameFigures soundGame() {
  gameFigures g;
  g.item = scheduleItem("04/05/26", "Tigers", locHome, gameConference);
  const std::uint16_t ours[] = {1, 0, 0, 2, 0, 0, 0}, theirs[] = {0, 0, 1, 0, 0, 1, 0};
  g.scores[scoreIndex::innings] = 7;
  for (int i = 0; i < 7; ++i) {
    g.scores[scoreIndex::teamInning1 + i] = ours[i];
    g.scores[scoreIndex::opntInning1 + i] = theirs[i];
  }
  g.scores[scoreIndex::teamScore] = 3;
  g.scores[scoreIndex::opntScore] = 2;
  g.players = {
      player("Able, Al", {{ss::atBats, 4},
                          {ss::runs, 2},
                          {ss::hits, 2},
                          {ss::doubles, 1},
                          {ss::walks, 1},
                          {ss::strikeOuts, 1},
                          {ss::putOuts, 10}}),
      player("Baker, Bo", {{ss::atBats, 3}, {ss::runs, 1}, {ss::hits, 1}, {ss::strikeOuts, 1}, {ss::putOuts, 11}}),
      player("Cole, Cy", {{ss::fullInnings, 5},
                          {ss::thirdInnings, 1},
                          {ss::hitsAllowed, 4},
                          {ss::runsAllowed, 2},
                          {ss::earnedRuns, 2},
                          {ss::walksAllowed, 2},
                          {ss::pitchStrikeOuts, 6},
                          {ss::win, 1}}),
      player(
          "Dean, Dee",
          {{ss::fullInnings, 1}, {ss::thirdInnings, 2}, {ss::hitsAllowed, 1}, {ss::pitchStrikeOuts, 2}, {ss::save, 1}}),
  };
  opntStatRecord& o = g.opponent;
  o[os::opAtBats] = 26;
  o[os::opRuns] = 2;
  o[os::opHits] = 5;
  o[os::opWalks] = 2;
  o[os::opStrikeOuts] = 8;
  o[os::opPutOuts] = 18;
  o[os::opFullInnings] = 6;
  o[os::opHitsAllowed] = 3;
  o[os::opRunsAllowed] = 3;
  o[os::opEarnedRuns] = 3;
  o[os::opWalksAllowed] = 1;
  o[os::opPitchStrikeOuts] = 2;
  return g;
}

std::uint16_t& slot(gameFigures& g, const char* name, std::size_t s) {
  for (playerFigures& p : g.players)
    if (p.name == name) return p.stats[s];
  throw std::logic_error(name);
}

struct faultCase {
  const char* what;
  std::function<void(gameFigures&)> plant;
  std::vector<std::string> findings;
};

TEST(GameCheck, FindsEachFaultByItsOwnRule) {
  const faultCase cases[] = {
      {"sound", [](gameFigures&) {}, {}},
      {"inning runs",
       [](gameFigures& g) { g.scores[scoreIndex::teamInning1 + 3] = 3; },
       {"our inning runs add up to 4, the team scored 3."}},
      {"opponent inning runs",
       [](gameFigures& g) { g.scores[scoreIndex::opntInning1] = 1; },
       {"the opponent's inning runs add up to 3, it scored 2."}},
      {"players' runs",
       [](gameFigures& g) { slot(g, "Able, Al", ss::runs) = 3; },
       {"players' runs add up to 4, the team scored 3."}},
      {"opponent's hits",
       [](gameFigures& g) { g.opponent[os::opHits] = 6; },
       {"the opponent's batting has 6 hits, our pitchers allowed 5."}},
      {"opponent's walks",
       [](gameFigures& g) { g.opponent[os::opWalks] = 1; },
       {"the opponent's batting has 1 walk, our pitchers allowed 2."}},
      {"our walks",
       [](gameFigures& g) { slot(g, "Able, Al", ss::walks) = 2; },
       {"our batting has 2 walks, the opponent's pitchers allowed 1."}},
      {"our putouts",
       [](gameFigures& g) { slot(g, "Baker, Bo", ss::putOuts) = 12; },
       {"our putouts add up to 22, our pitchers recorded 21 outs."}},
      {"their putouts",
       [](gameFigures& g) { g.opponent[os::opPutOuts] = 17; },
       {"the opponent's putouts add up to 17, its pitchers recorded 18 outs."}},
      {"no win", [](gameFigures& g) { slot(g, "Cole, Cy", ss::win) = 0; }, {"we won, but our pitchers have no win."}},
      {"a loss in a win",
       [](gameFigures& g) {
         slot(g, "Dean, Dee", ss::save) = 0;
         slot(g, "Dean, Dee", ss::loss) = 1;
       },
       {"we won, but our pitchers have a loss."}},
      {"win and save",
       [](gameFigures& g) {
         slot(g, "Dean, Dee", ss::save) = 0;
         slot(g, "Cole, Cy", ss::save) = 1;
       },
       {"Cole, Cy has both the win and the save."}},
      {"two saves",
       [](gameFigures& g) {
         g.players.push_back(player("Ford, Fy", {{ss::save, 1}}));
       },
       {"our pitchers have 2 saves; a game has at most one."}},
      {"complete game",
       [](gameFigures& g) { slot(g, "Cole, Cy", ss::completeGame) = 1; },
       {"Cole, Cy has a complete game, but recorded 16 of our pitchers' 21 outs."}},
      {"called third strikes",
       [](gameFigures& g) { slot(g, "Baker, Bo", ss::calledThirdStrikes) = 2; },
       {"Baker, Bo has more called third strikes (2) than strikeouts (1)."}},
      {"earned runs",
       [](gameFigures& g) { slot(g, "Cole, Cy", ss::earnedRuns) = 3; },
       {"Cole, Cy has more earned runs (3) than runs allowed (2)."}},
      {"opponent's steals",
       [](gameFigures& g) { g.opponent[os::opStolenBases] = 2; },
       {"the opponent has more stolen bases (2) than stolen base attempts (0)."}},
      {"out of range",
       [](gameFigures& g) { slot(g, "Able, Al", ss::gameWinningHit) = 2; },
       {"Able, Al has 2 in GWH, more than a game takes (1)."}},
      {"opponent out of range",
       [](gameFigures& g) { g.opponent[os::opBalks] = 100; },
       {"the opponent has 100 in Balks (Pitching), more than a game takes (99)."}},
      {"no score", [](gameFigures& g) { g.scores[scoreIndex::innings] = 0; }, {}},
      {"opponent not entered", [](gameFigures& g) { g.opponent = {}; }, {}},
  };
  for (const faultCase& c : cases) {
    gameFigures g = soundGame();
    c.plant(g);
    EXPECT_EQ(gameFindings(g), c.findings) << c.what;
  }
}

// Games where only our pitching was entered: the outs one pitcher recorded
// against what the line score calls for.
TEST(GameCheck, OutsFollowWhoBattedLastAndWhetherItWasNeeded) {
  struct outsCase {
    const char* what;
    bool weBattedFirst;
    std::uint16_t ours, theirs, theirLastInning, outs;
    const char* finding;
  };
  const outsCase cases[] = {
      {"home side pitches every inning", false, 3, 2, 0, 21, nullptr},
      {"home side, an out short", false, 3, 2, 0, 20, "our pitchers recorded 20 outs, the line score calls for 21."},
      {"visitors who won", true, 5, 3, 0, 21, nullptr},
      {"visitors who lost, home did not bat", true, 3, 5, 0, 18, nullptr},
      {"visitors who lost, home batted anyway", true, 3, 5, 0, 21,
       "our pitchers recorded 21 outs, the line score calls for 18."},
      {"a walk-off", true, 3, 4, 2, 19, nullptr},
      {"a walk-off after three outs", true, 3, 4, 2, 21,
       "our pitchers recorded 21 outs, the line score calls for 18 to 20."},
  };
  for (const outsCase& c : cases) {
    gameFigures g;
    g.scores[scoreIndex::innings] = 7;
    g.scores[scoreIndex::battedFirst] = c.weBattedFirst;
    g.scores[scoreIndex::teamInning1] = c.ours;
    g.scores[scoreIndex::teamScore] = c.ours;
    g.scores[scoreIndex::opntInning1] = static_cast<std::uint16_t>(c.theirs - c.theirLastInning);
    g.scores[scoreIndex::opntInning1 + 6] = c.theirLastInning;
    g.scores[scoreIndex::opntScore] = c.theirs;
    g.players = {player("Cole, Cy", {{ss::fullInnings, static_cast<std::uint16_t>(c.outs / 3)},
                                     {ss::thirdInnings, static_cast<std::uint16_t>(c.outs % 3)},
                                     {c.ours > c.theirs ? ss::win : ss::loss, 1},
                                     {ss::completeGame, 1}})};
    std::vector<std::string> expected;
    if (c.finding) expected.push_back(c.finding);
    EXPECT_EQ(gameFindings(g), expected) << c.what;
  }
}

TEST(GameCheck, NamesTheGameAsTheScheduleDoes) {
  EXPECT_EQ(gameLabel(scheduleItem("04/05/26", "Tigers", locHome, gameConference)), "Apr 5 Tigers (Home)");
  EXPECT_EQ(gameLabel(scheduleItem("10/12/25", "St. Mary", locNeutral, gameTournament)), "Oct 12 St. Mary (Neutral)");
}

}  // namespace

namespace {

// The totals the rules compare, as the box-score grid shows them beside its
// totals: every one agrees in the sound game, and a planted fault is the
// comparison that carries its finding.
TEST(GameComparisons, AgreeInASoundGameAndCarryTheFindingOfAFault) {
  gameFigures g = soundGame();
  const std::vector<figureComparison> sound = gameComparisons(g);
  ASSERT_FALSE(sound.empty());
  bool runsCompared = false;
  for (const figureComparison& c : sound) {
    EXPECT_EQ(c.finding, "");
    EXPECT_TRUE(c.value >= c.least && c.value <= c.most);
    if (c.figure == figureRef{figureSide::ours, ss::runs}) {
      runsCompared = true;
      EXPECT_EQ(c.against, (figureRef{figureSide::lineScore, scoreIndex::teamScore}));
      EXPECT_EQ(c.least, 3u);
    }
  }
  EXPECT_TRUE(runsCompared);

  g.players[0].stats[ss::runs] += 1;
  const std::vector<std::string> found = gameFindings(g);
  int faulty = 0;
  for (const figureComparison& c : gameComparisons(g)) {
    if (c.finding.empty()) continue;
    ++faulty;
    EXPECT_EQ(c.figure, (figureRef{figureSide::ours, ss::runs}));
    EXPECT_EQ(c.value, 4u);
    EXPECT_EQ(c.finding, "players' runs add up to 4, the team scored 3.");
    EXPECT_NE(std::find(found.begin(), found.end(), c.finding), found.end());
  }
  EXPECT_EQ(faulty, 1);
}

}  // namespace
