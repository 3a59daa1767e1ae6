#pragma once
// Each roster player's figures summed over a set of games, and how many
// team games the set holds: what the season leaders, the player pages of
// the web site and the players export are all computed from.

#include <cstdint>
#include <string>
#include <vector>

#include "records/playerList.h"
#include "records/statRecord.h"
#include "reports/gameFigures.h"

struct playerSeasonTotals {
  std::string last, first;
  std::string name;    // the display name, "Last, First"
  statRecord sums{};   // 16-bit sums of every game he played in; thirds not carried
  unsigned games = 0;  // the games in which any of his figures is not 0
};

// One entry per roster player, in roster order: his figures over the
// games of `games` in which he has a record with any figure not 0 (a
// record is his when its last and first names are his, byte for byte).
std::vector<playerSeasonTotals> rosterSeasonTotals(const playerList& roster, const std::vector<gameFigures>& games);
// The same a game at a time: the roster's entries with nothing summed yet,
// then each game added as it comes.
std::vector<playerSeasonTotals> noSeasonTotals(const playerList& roster);
void addToSeasonTotals(std::vector<playerSeasonTotals>& season, const gameFigures& game);

// Whether any of a record's figures is not 0: the one test of "played".
bool playedIn(const statRecord& stats);

// Whether the game has been played: its score says how many innings.
bool gamePlayed(const gameFigures& game);
// How many games of `games` have been played.
unsigned teamGamesPlayed(const std::vector<gameFigures>& games);
