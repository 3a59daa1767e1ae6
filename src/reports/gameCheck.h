#pragma once
// The whole-game consistency check: figures of one game that cannot all be
// true, as a scorekeeper would catch them in a scorebook. Each rule compares
// two sides of the game (the line score and the players, our pitching and
// the opponent's batting, ...) and runs only where both sides were entered:
// a side whose figures are all 0 was not entered, and is not a finding.

#include <string>
#include <vector>

#include "records/opntRecord.h"
#include "records/scheduleItem.h"
#include "records/statRecord.h"
#include "storage/gameFile.h"

struct checkedPlayer {
  std::string name;  // the display name, "Last, First"
  statRecord stats{};
};

// One game's figures, copied out of its file.
struct checkedGame {
  scheduleItem item;
  gameScores scores{};
  opntStatRecord opponent{};
  std::vector<checkedPlayer> players;
};

// The game's figures from its file (re-reads; the file keeps its records).
checkedGame checkedGameOf(gameFile& game);

// "Apr 5 Tigers (Home)": the game as the schedule names it.
std::string gameLabel(const scheduleItem& item);

// Every finding for the game, in the order of the rules, each one sentence
// ending with a full stop (without the game's label). Empty when the
// figures agree or the game has no score.
std::vector<std::string> gameFindings(const checkedGame& game);
