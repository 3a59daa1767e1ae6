#pragma once
// The single-choice pickers the roster and schedule commands use. Each
// builds, runs and destroys its own modal dialog on the desktop and returns
// the command that closed it: cmOK (10) or cmCancel (11).

#include <cstdint>
#include <string>

class TDeskTop;
class TStringCollection;
class gameFileMgr;

// The games of `games` in schedule order, one line each; on OK `line` gets
// the focused game's line (at most 44 characters).
uint16_t getGame(TDeskTop& desktop, gameFileMgr& games, const std::string& title, uint16_t helpCtx,
                 std::string& line);

// The sorted display names `names`, with type-ahead; on OK `name` gets the
// focused name (at most 32 characters).
uint16_t getPlayer(TDeskTop& desktop, const TStringCollection& names, const std::string& title, uint16_t helpCtx,
                   std::string& name);
