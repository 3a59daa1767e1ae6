#pragma once
// The Player menu's roster commands: add players, edit a player, remove a
// player. Each runs its dialogs on `desktop`, shows its own messages and
// questions through `messages`, and changes the roster only through the
// team file and the game directory given, which write their files at once
// and show their own failures (through the message seam of
// storage/messageSink.h).

#include <optional>

#include "records/playerName.h"

class MessageSink;
class TDeskTop;
class slTmFile;
class gameFileMgr;

// Add Player: the player dialog again and again, empty each time, until
// Cancel. Each accepted player is added to the team file and to every game
// file of `games` as one change (storage/rosterChange.h). Ends at once with
// an information box when the roster is full, and after the message when the
// change could not be made (then no file has the player).
void addPlayers(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);
// One turn of Add Player: the player's names when he was added to the team
// file and every game file; nothing on Cancel, with a full roster (after
// its message) or when the change could not be made (after its message; no
// file has him then).
std::optional<playerName> addOnePlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);

// Edit Player: picks a roster player, runs the player dialog preset with
// his details, and renames him in the team file and in every game file as
// one change: all of them, or (after the message) none.
void editPlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);

// Remove Player: picks a roster player, refuses one with statistics,
// confirms, then removes him from the team file and from every game file
// as one change: all of them, or (after the message) none.
void removePlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);
