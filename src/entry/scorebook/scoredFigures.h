#pragma once
// The figures a game's plays give, in the form the game file keeps them:
// the line score for our side, the other side's totals as the opponent's
// record, and each of our players' figures. The figures no play can tell
// (replayedSlots.h) stay as they were typed; every other figure of every
// player of the game is the plays', so a player the plays do not name has
// none of those.
//
// Our players are those of the roster whose names the records carry: a
// start or sub record's name is the roster's first name, a blank and last
// name (eventNames.h).

#include <string_view>
#include <vector>

#include "records/playerList.h"
#include "records/playerName.h"
#include "records/playerRecordList.h"
#include "scoring/gameBox.h"
#include "storage/gameFigureSet.h"

// The roster player the records' name `named` stands for, or null.
const playerNmGr* rosterPlayerNamed(const playerList& roster, std::string_view named);

// The figures of `box` for side `ours`, joined with the game's `records`
// (null for a game that has none yet). While the game is not `finished`
// (over by the rules, or called) nobody has won or lost it yet: the win,
// the loss, the save, the complete game and the game-winning hit are left
// at 0, whoever leads.
gameFigureSet scoredFigures(const gameBox& box, side ours, const playerList& roster, const playerRecordList* records,
                            bool finished);

// The players of `figures` who have a figure, for the roster's mark of
// having played.
std::vector<playerName> playersWithFigures(const gameFigureSet& figures);
