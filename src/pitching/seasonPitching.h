#pragma once
// The pitch counts of a team's games read from its files. A game scored
// play by play (its play-by-play file, eventFile.h, gives pitch sequences)
// takes each pitcher's pitches and batters faced from its plays, replayed;
// our pitchers are named as the roster names them (eventNames.h), the
// opponent's as the records do. Any other game takes the figures typed for
// it (pitchCountFile.h). Messages of files that cannot be read go through
// the message seam; such a game keeps the figures typed for it.

#include <cstdint>
#include <string>
#include <vector>

#include "records/pitchSeason.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/pitchCountFile.h"
#include "storage/teamFile.h"

// Today in the local time zone, by the file seam's clock.
dayNumber localToday();

// The game's pitchers from its plays, when its play-by-play file gives
// pitches (fromPlays set); else from the figures of `counts`. `counts` must
// have been read.
gamePitching pitchingOfGame(const teamFile& team, const gameFile& game, const pitchCountFile& counts);

// Every game of the schedule, in schedule order. False when a game file
// could not be read (after its message); such a game keeps its place with
// no pitchers, so that `season[i]` is always the schedule's game i.
// With `letGo` no game is kept by `games` once its pitches are taken: for
// a run that reads the season again afterwards, each game anew.
enum class seasonGames { kept, letGo };
bool readSeasonPitching(const teamFile& team, gameFileMgr& games, const pitchCountFile& counts,
                        std::vector<gamePitching>& season, seasonGames hold = seasonGames::kept);
