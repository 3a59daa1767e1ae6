#pragma once
// The refusal every report command of the menus makes first while a game
// file of the team cannot be read: a report made without that game would
// leave it out without a word (a season record one game short, every total
// short), so none is made, and the files are named in one error box:
//   The report was not made: the game file T001G003.SLG could not be read.
//   Check the disk.

#include "reports/ui/reportCommands.h"

// Looks at the team's game directory afresh; true after the refusal when a
// game file of the team cannot be read, false (nothing shown) otherwise.
bool refusedForUnreadableGames(reportSession& session);
