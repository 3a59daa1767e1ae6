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
// Cancel. Each accepted player is written to the team file first, then to
// every game file of `games`. Ends at once with an information box when the
// roster is full, and after the partial-add warning when a game file did
// not take the player.
void addPlayers(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);
// One turn of Add Player: the player's names when he was added to the team
// file and every game file; nothing on Cancel, with a full roster (after
// its message) or when a file did not take him (after its message).
std::optional<playerName> addOnePlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);

// Edit Player: picks a roster player, runs the player dialog preset with
// his details, and renames him in every game file first and then in the
// team file. When a game file cannot be changed the games already changed
// get the old name back and the team file is left as it was; when the team
// file then cannot be written, or another program has changed it, every
// game gets the old name back.
void editPlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);

// Remove Player: picks a roster player, refuses one with statistics,
// confirms, then removes him from every game file and then from the team
// file. When a game file cannot be changed the team file keeps the player,
// so that the removal can be tried again; when the team file cannot be
// written, or another program has changed it, every game gets the player's
// records back as they were.
void removePlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages);
