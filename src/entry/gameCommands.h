#pragma once
// The Game menu's schedule commands: select, add, edit and remove games of
// the current team. Each runs its dialogs on `desktop`, changes the games
// only through the game directory and the game files, shows its own
// messages through `messages` (storage shows its failures itself, through
// the message seam of storage/messageSink.h), and tells the status line
// which game is open through `showGame` (the opponent's name, or "NONE").

#include <functional>
#include <memory>
#include <string_view>

class MessageSink;
class TDeskTop;
class gameFileMgr;
class gameFile;

using showGameName = std::function<void(std::string_view)>;

// Select Game: picks a game and opens it as `currentGame`. A game whose
// file cannot be read leaves no game open.
void selectGame(TDeskTop& desktop, gameFileMgr& games, std::unique_ptr<gameFile>& currentGame, MessageSink& messages,
                const showGameName& showGame);

// Add Game: the game dialog again and again, empty each time, until Cancel.
// Each accepted game gets its file and becomes `currentGame` (the game
// directory opens it).
void addGames(TDeskTop& desktop, gameFileMgr& games, MessageSink& messages, const showGameName& showGame);

// Edit Game: the dialog preset with the open game's date, location, type
// and opponent; the changed schedule item is written to the game's file.
// Does nothing while no game is open.
void editGame(TDeskTop& desktop, gameFileMgr& games, gameFile* currentGame, MessageSink& messages,
              const showGameName& showGame);

// Remove Game: picks a game, asks, and deletes its file; the open game is
// closed first when it is the one removed.
void removeGame(TDeskTop& desktop, gameFileMgr& games, std::unique_ptr<gameFile>& currentGame, MessageSink& messages,
                const showGameName& showGame);
