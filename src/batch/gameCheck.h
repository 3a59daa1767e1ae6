#pragma once
// The whole-game consistency check: figures of one game that cannot all be
// true, as a scorekeeper would catch them in a scorebook. Each rule compares
// two sides of the game (the line score and the players, our pitching and
// the opponent's batting, ...) and runs only where both sides were entered:
// a side whose figures are all 0 was not entered, and is not a finding.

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
