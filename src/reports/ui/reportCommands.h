#pragma once
// The six report commands, from the first refusal to the report's output:
// the options dialog (with the column dialogs of the statistic reports),
// the file name when the File destination is chosen, the games or players
// the report covers, the rating weights when the Rtg column is printed, and
// then the output path. A refusal is an information box through
// `messages`; a Cancel anywhere ends the command without a report (what is
// saved by then, optionsDialogs.h says). While a game file of the team
// cannot be read every report is refused first (unreadableGames.h).

#include "reports/ui/reportOutput.h"

class TDeskTop;
class MessageSink;
class gameFile;
class gameFileMgr;
class reportMgr;
class slTmFile;

// What a report command works with; everything is borrowed.
struct reportSession {
  TDeskTop& desktop;
  reportMgr& settings;
  MessageSink& messages;
  slTmFile& team;               // the open team
  gameFileMgr& games;           // its game directory
  reportOutputContext& output;  // where the report goes
};

void displayRoster(reportSession& session);
void displaySched(reportSession& session);
// The box score of `game`, the selected game.
void teamGameReport(reportSession& session, gameFile& game);
void teamSeasonGmRpt(reportSession& session);
void teamSeasonReport(reportSession& session);
void playerSeasonReport(reportSession& session);
