#pragma once
// The consistency check over a game replayed from its records, as
// scoreloft check runs it over the game file written from the replay: one
// side as our team (its players, the line score from its side), the other
// side's totals as the opponent's record.

#include <span>
#include <string>
#include <vector>

#include "reports/gameCheck.h"
#include "scoring/eventRecord.h"
#include "scoring/gameBox.h"

// The game file's figures with `ours` as our team.
gameFigures replayedFigures(const gameBox& box, side ours);

// Replays the records (or reads them, when they are a box score's) and
// checks the game with each side as ours in turn: every finding, each led
// by "visitors: " or "home: ", or the refusal that stopped the replay.
// Empty when the replay's figures agree.
std::vector<std::string> replayFindings(std::span<const eventRecord> records);
