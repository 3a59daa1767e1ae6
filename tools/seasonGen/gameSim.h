// Plays one baseball game plate appearance by plate appearance, so that
// every figure of the game agrees with every other: the line score with the
// players' runs, our pitchers' outs with the innings the opponent batted and
// with our putouts, what our pitchers allowed with the opponent's batting,
// and the opponent's pitching with our batting. Used by the sample season.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "records/opntRecord.h"
#include "records/statRecord.h"
#include "storage/gameFile.h"

// Where a player of ours plays in a game; the lineup is nine batters
// (eight fielders and a designated hitter), the pitchers do not bat.
enum class fieldSpot { catcher, first, second, shortstop, third, left, centre, right, dh, pitcher };

struct simLineupSlot {
  int player;       // index into the roster
  fieldSpot spot;
  double skill;     // about 1.0; higher hits more
};

// What kind of game to play: decided in the regulation innings, decided in
// extra innings, or called a tie after one extra inning.
enum class simOutcome { regulation, extraInnings, tie };

struct simGameSpec {
  int regulationInnings = 7;
  bool weBatFirst = false;
  simOutcome outcome = simOutcome::regulation;
  std::vector<simLineupSlot> lineup;  // nine batters in batting order
  std::vector<int> pitchers;          // our pitchers in the order they would pitch
  double opponentSkill = 1.0;
  int rosterSize = 0;
};

struct simGameResult {
  gameScores scores{};
  opntStatRecord opponent{};
  std::vector<statRecord> players;  // one per roster player, all 0 for those who did not play
};

// Plays the game `spec` describes with `random`. Returns false when the
// game that was played does not have the wanted outcome (the caller tries
// again with the same generator, so a season stays deterministic).
bool playGame(const simGameSpec& spec, std::mt19937& random, simGameResult& result);
