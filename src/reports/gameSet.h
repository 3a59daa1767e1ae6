#pragma once
// The set of games a season report covers, by its option word: 0 all
// games, 1 the conference, 2 the nonconference, 3 the tournament games,
// 4 selected games (all games here; the game picker narrows them).

#include <cstdint>

#include "storage/gameFileMgr.h"
#include "storage/schedList.h"

void fillGameSet(gameFileMgr& games, std::uint16_t which, schedList& set);

// How a report title names the set: "  All", "  Conference",
// "  Nonconference", "  Tournament" or "  Selected".
const char* gameSetName(std::uint16_t which);
