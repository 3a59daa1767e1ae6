#pragma once
// The line-ups dialog a new scorebook opens with, filled so that F2 (or OK)
// accepts it at once: our nine batters, each chosen from the roster with
// his position, and the other side's nine with optional names or uniform
// numbers and their positions; a designated hitter (DH) on either side
// goes with a tenth player who pitches and does not bat. Add Player adds
// players to the roster without leaving the dialog.
//
// OK with a line-up that cannot start a game (lineupRecords.h) shows why
// and runs the dialog again.

#include <cstdint>
#include <string>

#include "entry/checks/lineupDefaults.h"
#include "scoring/lineupRecords.h"

class TDeskTop;
class MessageSink;
class gameFileMgr;
class slTmFile;

struct lineupsChoice {
  rosterLineup ours;              // filled in on entry with the line-up to start from
  typedLineup theirs;             // likewise
  lineupCard ourCard, theirCard;  // on OK: the cards for the records
};

// Runs the dialog: cmOK with the cards made, or cmCancel. The two columns
// are headed by the teams' names, ours with whether it bats first.
std::uint16_t getLineups(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, const std::string& theirName,
                         bool weBatFirst, MessageSink& messages, lineupsChoice& choice);
