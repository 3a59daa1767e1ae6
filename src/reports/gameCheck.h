#pragma once
// The whole-game consistency check: figures of one game that cannot all be
// true, as a scorekeeper would catch them in a scorebook. Each rule compares
// two sides of the game (the line score and the players, our pitching and
// the opponent's batting, ...) and runs only where both sides were entered:
// a side whose figures are all 0 was not entered, and is not a finding.

#include <cstddef>
#include <string>
#include <vector>

#include "records/scheduleItem.h"
#include "reports/gameFigures.h"

// "Apr 5 Tigers (Home)": the game as the schedule names it.
std::string gameLabel(const scheduleItem& item);

// Every finding for the game, in the order of the rules, each one sentence
// ending with a full stop (without the game's label). Empty when the
// figures agree or the game has no score.
std::vector<std::string> gameFindings(const gameFigures& game);

// A total of the game that a rule compares: one side's sum of a slot over
// its players, or a number of the line score.
enum class figureSide { ours, theirs, lineScore };
struct figureRef {
  figureSide side;
  // statSlot (ours), opntSlot (theirs) or scoreIndex (the line score). The
  // outs a side's pitchers recorded stand as its full innings slot; the
  // outs the line score calls for as scoreIndex::innings.
  std::size_t slot;
  bool operator==(const figureRef&) const = default;
};

// One comparison of two totals that a rule made: `figure`, now `value`,
// against the total that asks for least..most of it, and the finding when
// the two disagree (empty when they agree).
struct figureComparison {
  figureRef figure;
  unsigned value;
  figureRef against;
  unsigned least, most;
  std::string finding;
};

// The comparisons of two totals that the rules make for the game, in their
// order: the players' runs and the team's score, one side's batting and the
// other's pitching, the pitchers' outs and the line score, the putouts and
// the outs. Each runs only where both sides were entered, as its finding
// does; every finding of gameFindings about two totals is one of theirs.
std::vector<figureComparison> gameComparisons(const gameFigures& game);
