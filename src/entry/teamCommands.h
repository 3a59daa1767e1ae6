#pragma once
// The Team menu's commands other than Change Dir: select the team to work
// on, add a team, edit the current team, and remove a team with its games.
// Each runs its dialogs on the desktop, changes the data only through the
// storage objects it is handed, and shows the current team and game through
// the two status callbacks.

#include <functional>
#include <memory>
#include <string>

class MessageSink;
class TDeskTop;
class gameFile;
class gameFileMgr;
class slTmFile;
class teamFileMgr;

// What the Team commands work on; every member must outlive the call.
struct teamSession {
  TDeskTop& deskTop;
  teamFileMgr& teams;                  // the current directory's teams
  slTmFile& team;                      // the current team
  std::unique_ptr<gameFileMgr>& games; // the current team's games, or null
  std::unique_ptr<gameFile>& game;     // the selected game, or null
  MessageSink& messages;
  std::function<void(const std::string&)> showTeam;  // the team's name on the status line, or "NONE"
  std::function<void(const std::string&)> showGame;  // the game's opponent, or "NONE"
};

// Lets the user choose a team of the directory and makes it the current one,
// with a fresh game directory and no game selected. A team file that cannot
// be read leaves no team selected. Team files whose team could not even be
// listed are named (every time when they are all there is, else once).
void selectTeam(teamSession& s);
// Adds a team (at most 20 in a directory) from the team dialog, preset to
// Baseball and 7 innings, and makes it the current one.
void addTeam(teamSession& s);
// Changes the current team's name, type and innings. A name may stay as it
// is; another team's name is refused. A failed write keeps the old values.
void editTeam(teamSession& s);
// Lets the user choose a team, asks for confirmation, and removes its team
// file and every game file as one change (teamFileMgr::removeTeam): all of
// them, or (after the message) none. The current team is closed when it is
// the one removed.
void removeTeam(teamSession& s);
