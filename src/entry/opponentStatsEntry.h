#pragma once
// Entering the opponent's totals for the open game in one dialog.

#include <cstdint>

#include "entry/storeAnswer.h"

class TDeskTop;
class gameFile;

// Runs the opponent dialog over the game's opponent record until Cancel
// (cmCancel, nothing stored) or an OK that passes the checks. The figures
// are then stored (the game file rewritten) and the coach is warned, each
// on its own, when the opponent's runs differ from the opponent's score and
// when the runs given up differ from the team's score. Returns cmCancel, or
// entryStored, or entryNotStored after the game file's message
// (storeAnswer.h).
std::uint16_t getOpntStats(TDeskTop& desktop, gameFile& game);
