#pragma once
// Every figure of one game set at once: its score, the opponent's figures
// and the figures of some of its players, for a caller that has the whole
// game (a replay of its plays) and writes its file once instead of once a
// figure.

#include <vector>

#include "records/gameScores.h"
#include "records/opntRecord.h"
#include "records/playerName.h"
#include "records/statRecord.h"

struct playerFigureSlots {
  playerName names;  // only the last and first names count
  statRecord slots{};
};

struct gameFigureSet {
  gameScores scores{};
  opntStatRecord opponent{};
  std::vector<playerFigureSlots> players;  // the players whose figures are set; the others keep theirs
};
