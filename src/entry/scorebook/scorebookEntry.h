#pragma once
// Enter > Scorebook: the selected game scored play by play. A game without
// plays starts with its line-ups (who bats first from the schedule: at
// home second, away first, at a neutral site the coach is asked); one with
// plays opens where it stopped. The screen then runs until Esc; every play
// is saved as it is recorded.

class TDeskTop;
class MessageSink;
class gameFile;
class gameFileMgr;
class slTmFile;

void enterScorebook(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games, MessageSink& messages);
