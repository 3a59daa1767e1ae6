#pragma once
// The season's pitch counts as CSV (csvExport.h's form): one row per
// outing of our pitchers, in schedule order,
//
//   Date,Game,Opponent,Pitcher,Pitches,BF,RestDays,EligibleOn
//
// the date and EligibleOn as YYYY-MM-DD, Game the game's place in the
// schedule (as --game N counts), RestDays and EligibleOn under the team's
// rules (blank when it has none). With the opponent's outings, a Team
// column after Opponent names each pitcher's team and the opponent's
// pitchers follow ours in each game, their rest by our rules from that
// game alone.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "records/pitchRules.h"
#include "records/pitchSeason.h"

// `wanted` says which games of `season` to write (all of them when empty).
void writePitchCountsCsv(std::ostream& out, const std::string& teamName, const std::optional<pitchRules>& rules,
                         const std::vector<gamePitching>& season, const std::vector<bool>& wanted, bool withOpponents);
