#pragma once
// The roster changes that reach the team file and every game file of the
// team: a player added, renamed or removed. Each is made all or nothing
// (teamChange.h): either the team file and every game file hold it, or none
// of them does, also when the program is stopped in the middle. A failure
// is shown in one message; the team object then holds what its file holds.
// The open game of `games` is marked for re-reading.

#include <string_view>

#include "storage/gameFileMgr.h"
#include "storage/storeResult.h"

class playerName;
class playerNmGr;
class slTmFile;

// Adds `entry` to the roster and a record of his names with 53 zeros to
// every game. ok; namesTaken when the roster has these names (nothing
// shown, nothing changed); failed after the message (a full roster, a game
// that cannot be read, a file that cannot be written).
StoreResult addPlayerToTeam(slTmFile& team, gameFileMgr& games, const playerNmGr& entry);

// Renames the player with `oldNames` to `updated`'s names and gives his
// roster entry `updated`'s details, in the team file and in every game (his
// figures keep going with him). ok; namesTaken when another roster entry
// has the new names; failed after the message.
// The plays of every game that has them are renamed with `renamePlays`
// (gameFileMgr::editPlayerName), as part of the same change.
StoreResult renamePlayerOnTeam(slTmFile& team, gameFileMgr& games, const playerName& oldNames,
                               const playerNmGr& updated, const playsChange& renamePlays = {});

// Removes the player with exactly this display name from the roster and
// from every game, or marks him inactive where he has figures. ok, or
// failed after the message.
StoreResult removePlayerFromTeam(slTmFile& team, gameFileMgr& games, std::string_view displayName);
