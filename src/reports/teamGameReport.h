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

// The players the report lists by its players word (tgPlayers): every
// record of the game, those who played, or a selection, which is here the
// records of every roster player (the player picker offers only the
// roster's players and narrows them). The records are copies.
playerRecordList teamGamePlayers(const slTmFile& team, gameFile& game, std::uint16_t which);

// Writes the whole report for `game` of `team`, its season record from
// `games`.
void writeTGReport(std::ostream& out, const tgOptions& options, const slTmFile& team,
                   gameFile& game, gameFileMgr& games, const playerRecordList& players,
                   const ratingWeights& weights);
