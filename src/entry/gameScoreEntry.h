#pragma once
// Entering the line score of the open game: who batted first, the innings
// played, each side's runs in every inning and both finals.

#include <cstdint>

#include "entry/storeAnswer.h"

class TDeskTop;
class gameFile;
class slTmFile;

// The whole command. Who batted first comes from the game's location (home:
// second, away: first, neutral: the coach is asked every time). The innings
// dialog is preset from the game, or the team's innings per game for a game
// without a score; the inning-scores dialog from the stored runs. A 0 to 0
// final is refused; innings that do not add up to a final are warned about
// (the team's first, at most one warning) and the finals are stored as
// typed, with the runs of innings not played set to 0.
// Returns cmCancel when either dialog was cancelled (nothing stored), else
// entryStored, or entryNotStored after the game file's message
// (storeAnswer.h).
std::uint16_t getGameScore(TDeskTop& desktop, gameFile& game, const slTmFile& team);
