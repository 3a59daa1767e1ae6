#pragma once
// The pitches of the box-score grid, read from the game's pitchers and put
// back into the team's pitch counts (pitchCountFile.h). Our pitchers are
// matched by their roster names; the opponent's side of the grid is one
// row, so its figure is all their pitchers' pitches together, kept as one
// pitcher of theirs named after the opponent (as if typed in Enter > Pitch
// Counts). Only a count the coach changed is changed in the file: every
// other figure of the game, of either side, is kept as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "entry/boxScoreSheet.h"
#include "records/pitchSeason.h"
#include "storage/pitchCountFile.h"

// Gives each of `players` his pitches among `pitching`'s (the game's
// pitchers, pitchingOfGame) and answers the opponent's and how the column
// may be typed: not where the plays count the pitches, nor when the pitch
// counts could not be read (`countsRead` false); the opponent's not when
// several of their pitchers are counted apart.
sheetPitches pitchesForSheet(const gamePitching& pitching, bool countsRead, std::vector<sheetPlayer>& players);

// The game's figures `stored` (ours first, as figuresOfGame gives them)
// with `changes` made: a pitcher's count set on his first line (his other
// lines of the game, if any, joined to it, their batters faced added) or on
// a new line of no batters faced, or all his lines taken away. The
// opponent's count goes on their one line, or a new one named
// opponentPitcherName(`opponent`).
std::vector<enteredPitches> withPitchChanges(std::vector<enteredPitches> stored,
                                             const std::vector<pitchChange>& changes, const std::string& opponent);

// The pitcher's name the opponent's pitches are kept under: the opponent's
// name as the schedule has it, "Opponent" when it is blank.
std::string opponentPitcherName(const std::string& opponent);
