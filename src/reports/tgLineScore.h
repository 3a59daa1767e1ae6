#pragma once
// The line score of the team game report: the runs of both sides inning by
// inning, with total runs, hits and errors, the side that batted first on
// top. Games of 10 innings or more show innings 10 on in a second block.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "storage/gameFile.h"

struct lineScoreItems {
  bool eachInning = true;
  bool runs = true;
  bool hits = true;
  bool errors = true;
  bool any() const { return eachInning || runs || hits || errors; }
};

struct gameLineScore {
  std::string teamName;
  std::string opponentName;
  gameScores scores{};
  std::uint16_t teamHits = 0;
  std::uint16_t teamErrors = 0;
  std::uint16_t opntHits = 0;
  std::uint16_t opntErrors = 0;
};

// Writes the title row, the rule and the two score rows (and the second
// block when each inning is shown and the game went 10 innings or more).
// The side that batted second and won shows "X" in its last inning only
// when it did not bat there (no runs in that inning): a side that won with
// runs in its last inning shows those runs.
void writeTGLineScore(std::ostream& out, const gameLineScore& game, lineScoreItems items);

// Whether the side (the team when `team`, else the opponent) shows "X" in
// `inning` (1-based): the game's last inning, batted second, won, and no
// runs there (it did not bat).
bool didNotBat(const gameLineScore& game, bool team, unsigned inning);
