#pragma once
// The season leaders: the best players of the season in AVG, HR, RBI, SB,
// OBP and SLG, and in ERA, SO, IP, W and SV, with the figures the reports
// print. A rate list takes only the players who qualify: so many plate
// appearances (at bats, walks, hit batsmen and sacrifices) per team game
// for the batting rates, so many innings per team game for ERA. A count
// list takes every player with at least one. Both the Season Leaders report
// and the web site's index page show these lists.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/tenths.h"
#include "reports/rosterSeason.h"

// The qualifiers, in tenths of a plate appearance and of an inning per
// team game (20 is 2.0).
struct leaderQualifiers {
  std::uint16_t plateAppearances = 20;
  std::uint16_t innings = 10;
};

enum class leaderCategory {
  battingAverage,
  homeRuns,
  runsBattedIn,
  stolenBases,
  onBase,
  slugging,  // batting
  earnedRunAverage,
  strikeOuts,
  inningsPitched,
  wins,
  saves,  // pitching
};

struct leaderCategoryInfo {
  leaderCategory category;
  const char* title;         // "Batting Average"
  const char* abbreviation;  // "AVG"
  bool pitching;
  bool rate;  // qualified, and shown as the reports show the rate
};

// The eleven lists in the order they are shown.
std::span<const leaderCategoryInfo> leaderCategories();

struct leaderEntry {
  unsigned rank = 1;  // players with equal figures share a rank (1, 2, 2, 4)
  std::string name;   // display name
  std::string value;  // the figure as the reports print it, without blanks
};

struct leaderList {
  leaderCategoryInfo info;
  std::vector<leaderEntry> entries;  // best first; equal figures by name
};

struct seasonLeaders {
  leaderQualifiers qualifiers;
  unsigned teamGames = 0;
  unsigned plateAppearancesNeeded = 0;  // at least this many (rounded up)
  unsigned outsNeeded = 0;              // at least this many outs pitched (rounded up)
  std::vector<leaderList> lists;        // one per category, in leaderCategories() order
};

// How many places each list shows; players tied with the last place are
// shown too.
inline constexpr unsigned kLeaderPlaces = 5;

// The leaders among `players` over `teamGames` played games. ERA takes the
// team's innings per game.
seasonLeaders findSeasonLeaders(const std::vector<playerSeasonTotals>& players, unsigned teamGames,
                                leaderQualifiers qualifiers, std::uint16_t inningsPerGame);

// The qualifiers in words, as the report and the index page give them:
// "Rates qualify with 2.0 plate appearances and 1.0 innings per team game",
// and what that comes to: "(44 plate appearances and 14-2/3 innings in 22
// team games)." or "(no game has been played yet)."
std::string qualifierRule(const seasonLeaders& leaders);
std::string qualifierCounts(const seasonLeaders& leaders);
// What an empty list says: "No player qualifies yet." or "None yet.".
const char* emptyListText(const leaderCategoryInfo& info);

// A player's plate appearances: at bats, walks, hit batsmen and sacrifices.
unsigned plateAppearances(const statRecord& sums);

// The highest qualifier a coach can set: 9.9 per team game.
inline constexpr std::uint16_t kMostQualifierTenths = 99;
