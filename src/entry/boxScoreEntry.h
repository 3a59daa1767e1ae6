#pragma once
// Enter > Box Score: the open game's box score typed into one grid, as the
// coach copies it from the scorebook after the game, and stored at once.
//
// A roster player the game's file has no record of is named first, and the
// coach asked whether to add his record (missingRecord.h). The grid opens
// with a batting row for every player on the roster (and anyone with
// figures in the game) and a pitching row for the roster's pitchers (and
// anyone with pitching figures); Ins adds another roster
// player to the part, or a new one through the Add Player dialog, and Del
// takes a row away (a row with figures after the question Remove Player
// asks). The status line names each disagreement with the line score or
// the other side's figures as it appears, as `scoreloft check` names it.
// F2 runs the statistics dialogs' checks over every row: the first refusal
// is shown beside its row with the cursor on its figure; when all pass the
// game file is written once with every player's and the opponent's
// figures (those the grid has no column for kept as they were), and the
// roster's marks follow the figures (rosterMark.h). The pitches column
// reads and writes the team's pitch counts (boxScorePitches.h): a store
// that changes them writes both files as one change (boxScoreStore.h),
// and is followed by the pitching rules' warnings for our outings stored.

#include <cstdint>

#include "entry/storeAnswer.h"

class MessageSink;
class TDeskTop;
class gameFile;
class gameFileMgr;
class slTmFile;

// Returns cmCancel when the coach left without storing, entryStored, or
// entryNotStored when the game could not be read or written (after its
// message).
std::uint16_t getBoxScore(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games, MessageSink& messages);

// What the status line shows while the grid has nothing to tell.
inline constexpr const char* kBoxScoreKeys = "Ins Add player  Del Remove  F6 Other side";
