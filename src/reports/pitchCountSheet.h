#pragma once
// The Pitch Count Sheet of one game, for both coaches to sign: the game,
// each side's pitchers with their pitches and batters faced, and, when the
// team has chosen its pitching rules, the days of rest each pitcher's
// pitches of the day call for and the first date he may pitch again (ours
// over all of our games of that day; the opponent's from this game alone,
// by our rules), then a line for each coach's signature.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "records/pitchRules.h"
#include "records/pitchSeason.h"

// `gameIndex` is the game's place in `season` (its days of rest count the
// day's other games of ours).
void writePitchCountSheet(std::ostream& out, const std::string& teamName, const std::optional<pitchRules>& rules,
                          const std::vector<gamePitching>& season, std::size_t gameIndex);
