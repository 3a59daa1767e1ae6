#pragma once
// The team game report, the box score of one game: heading, the included
// tables and the abbreviation key.

#include <cstdint>
#include <iosfwd>

#include "records/playerRecordList.h"
#include "reports/rating.h"
#include "reports/tgHeading.h"

class gameFile;
class gameFileMgr;
class slTmFile;

// The players the report lists by word 3: 0 every record of the game,
// 1 those who played, 2 a selection (every record here; the player picker
// narrows it). The records are copies.
playerRecordList teamGamePlayers(gameFile& game, std::uint16_t which);

// Writes the whole report for `game` of `team`, its season record from
// `games`.
void writeTGReport(std::ostream& out, const tgOptions& options, const slTmFile& team,
                   gameFile& game, gameFileMgr& games, const playerRecordList& players,
                   const ratingWeights& weights);
