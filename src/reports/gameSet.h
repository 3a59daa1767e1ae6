#pragma once
// The set of games a season report covers, by its option word (a
// gameChoice, reports/optionWords.h): all games, the conference, the
// nonconference or the tournament games, or selected games (all games
// here; the game picker narrows them).

#include <cstdint>
#include <vector>

#include "reports/gameFigures.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"

void fillGameSet(gameFileMgr& games, std::uint16_t which, schedList& set);

// How a report title names the set: "  All", "  Conference",
// "  Nonconference", "  Tournament" or "  Selected".
const char* gameSetName(std::uint16_t which);

// The games of `season` (in schedule order) whose descriptions `set` holds,
// in the same order.
std::vector<gameFigures> gamesInSet(const std::vector<gameFigures>& season, const schedList& set);
