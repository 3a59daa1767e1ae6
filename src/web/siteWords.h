#pragma once
// The words the pages share about a game: where it was played, what kind
// of game it was, its result and its date.

#include <string>

#include "records/scheduleItem.h"
#include "reports/gameFigures.h"

// "Home", "Away", "Neutral site".
std::string locationWord(const scheduleItem& item);
// "Conference", "Nonconference", "Tournament".
std::string gameTypeWord(const scheduleItem& item);
// "W", "L", "T"; empty for a game not played yet.
std::string resultLetter(const gameFigures& game);
// "5-3", the team's runs first; empty for a game not played yet.
std::string scoreText(const gameFigures& game);
// "Apr 5": the short date without the aligning blank.
std::string shortDate(const scheduleItem& item);
