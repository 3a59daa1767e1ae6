#pragma once
// The store of the box-score grid: the game file's figures in one write,
// and where pitches were typed the team's pitch counts with them. The two
// are two files, so a store that changes both is one change of the team's
// files (teamChange.h): both are written, or neither, and a failure is
// told in one message, that of the file that failed.

#include "storage/storeResult.h"

class boxScoreSheet;
class gameFile;
class pitchCountFile;
class slTmFile;

// Stores what the sheet holds changed: ok, or failed after one message with
// both files as they were. `counts` must have been read when the sheet has
// pitch changes; `game` is to be read again afterwards (its image may hold
// figures the file did not take).
StoreResult storeBoxScore(gameFile& game, const slTmFile& team, pitchCountFile& counts, const boxScoreSheet& sheet);
