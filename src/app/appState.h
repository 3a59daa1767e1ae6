#pragma once
// The process-wide objects every command works on. main makes one appState
// before the application and destroys it after; a test makes a fresh one per
// test. While it exists appState::current() answers it; only one exists at a
// time.
//
// Members are made in declaration order: the start-up directory first, then
// what a change cut short left in the data directory is put right (before
// anything of it is read), then the current team, the report settings and the
// team directory; they go in the reverse order.

#include <memory>
#include <string>
#include <vector>

#include "storage/reportMgr.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"

class gameFileMgr;
class gameFile;
class TView;
class TTeamView;
class TGameView;

struct appState {
  // `startupDir` is the working directory at start-up (kept without a
  // trailing '/'); the report settings are read from it. `programDir` is the
  // directory of the running program, where an installed help file is
  // looked for when the start-up directory has none.
  explicit appState(const std::string& startupDir, std::string programDir = {});
  ~appState();
  appState(const appState&) = delete;
  appState& operator=(const appState&) = delete;

  static appState& current();
  static bool exists();

  std::string helpDir;     // the start-up directory: the help file and SLRPTS.RPT
  std::string programDir;  // where the program itself lives
  // What the start found and put right (interruptedChanges.h), for the
  // application to tell once; it empties the list.
  std::vector<std::string> startNotices;
  slTmFile currentTeamFile;
  reportMgr rptMgr;
  teamFileMgr teamFileManager;
  std::unique_ptr<gameFileMgr> currentGFM;      // null until a team is selected or added
  std::unique_ptr<gameFile> currentGameFile;    // null while no game is selected
  TView* reportWindow = nullptr;                // the report window on the desktop, or null
  TTeamView* teamView = nullptr;                // owned by the application
  TGameView* gameView = nullptr;                // owned by the application
  bool helpInUse = false;                       // set while the help window is shown
};
