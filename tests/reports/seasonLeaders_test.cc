// The season leaders: who qualifies for a rate list, how the lists are
// ordered and ranked, and the figures they show.

#include "reports/seasonLeaders.h"

#include <gtest/gtest.h>

#include "slotValues.h"

namespace {

using namespace statSlot;

playerSeasonTotals player(const std::string& name, slotValues values) {
  return {name, "", name, playerSlots(values), 1};
}

const leaderList& listOf(const seasonLeaders& leaders, leaderCategory category) {
  for (const leaderList& list : leaders.lists)
    if (list.info.category == category) return list;
  ADD_FAILURE() << "no list";
  return leaders.lists.front();
}

// "1 Name .333" for each entry.
std::vector<std::string> shown(const leaderList& list) {
  std::vector<std::string> out;
  for (const leaderEntry& e : list.entries) out.push_back(std::to_string(e.rank) + " " + e.name + " " + e.value);
  return out;
}

TEST(SeasonLeaders, TheRateListsTakeOnlyThePlayersWhoQualify) {
  // 10 team games at 2.5 plate appearances a game: 25 needed, walks, hit
  // batsmen and sacrifices counting; 1.5 innings a game: 15 innings.
  const std::vector<playerSeasonTotals> players = {
      player("Exactly", {{atBats, 20}, {hits, 5}, {walks, 2}, {hitByPitch, 1}, {sacrifices, 2}}),
      player("OneShort", {{atBats, 24}, {hits, 20}}),
      player("Walker", {{walks, 30}}),
      player("Ace", {{fullInnings, 15}, {earnedRuns, 5}}),
      player("Thirds", {{fullInnings, 14}, {thirdInnings, 2}, {earnedRuns, 0}}),
  };
  const seasonLeaders leaders = findSeasonLeaders(players, 10, {25, 15}, 7);
  EXPECT_EQ(leaders.plateAppearancesNeeded, 25u);
  EXPECT_EQ(leaders.outsNeeded, 45u);
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::battingAverage)), std::vector<std::string>{"1 Exactly .250"});
  // No at bats: no batting or slugging average, but an on-base average.
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::onBase)),
            (std::vector<std::string>{"1 Walker 1.000", "2 Exactly .348"}));
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::earnedRunAverage)), std::vector<std::string>{"1 Ace 2.33"});
  EXPECT_EQ(qualifierRule(leaders), "Rates qualify with 2.5 plate appearances and 1.5 innings per team game");
  EXPECT_EQ(qualifierCounts(leaders), "(25 plate appearances and 15 innings in 10 team games).");
  // Innings pitched is a count: every pitcher, thirds shown as the reports do.
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::inningsPitched)),
            (std::vector<std::string>{"1 Ace 15", "2 Thirds 14-2/3"}));
}

TEST(SeasonLeaders, EqualFiguresShareARankAndTheFifthPlaceTakesAllItsTies) {
  std::vector<playerSeasonTotals> players;
  const char* names[] = {"Gee", "Eff", "Dee", "Cee", "Bee", "Ay", "Aitch"};
  const std::uint16_t homers[] = {1, 2, 2, 3, 1, 1, 0};
  for (std::size_t i = 0; i < 7; ++i) players.push_back(player(names[i], {{homeRuns, homers[i]}}));
  const seasonLeaders leaders = findSeasonLeaders(players, 0, {}, 7);
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::homeRuns)),
            (std::vector<std::string>{"1 Cee 3", "2 Dee 2", "2 Eff 2", "4 Ay 1", "4 Bee 1", "4 Gee 1"}));
  // Nobody has a save: an empty list, and no game played: the rates are empty too.
  EXPECT_TRUE(listOf(leaders, leaderCategory::saves).entries.empty());
  EXPECT_EQ(qualifierCounts(leaders), "(no game has been played yet).");
}

TEST(SeasonLeaders, RatesAreRankedExactlyAndTheLowestEarnedRunAverageLeads) {
  // .333 and .3333 print alike but are not equal; 1/3 and 2/6 are.
  const std::vector<playerSeasonTotals> players = {
      player("Third", {{atBats, 3}, {hits, 1}, {fullInnings, 9}, {earnedRuns, 3}}),
      player("Sixth", {{atBats, 6}, {hits, 2}, {fullInnings, 9}, {earnedRuns, 1}}),
      player("More", {{atBats, 3000}, {hits, 1001}}),
  };
  const seasonLeaders leaders = findSeasonLeaders(players, 1, {0, 0}, 9);
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::battingAverage)),
            (std::vector<std::string>{"1 More .334", "2 Sixth .333", "2 Third .333"}));
  EXPECT_EQ(shown(listOf(leaders, leaderCategory::earnedRunAverage)),
            (std::vector<std::string>{"1 Sixth 1.00", "2 Third 3.00"}));
  EXPECT_EQ(leaders.lists.size(), leaderCategories().size());
}

}  // namespace
