#pragma once
// The Season Leaders report: the team name, a title naming the set of
// games, the qualifiers of the rate lists, and the batting and pitching
// leader lists of seasonLeaders.h, for the coach who prints.

#include <iosfwd>
#include <string>
#include <vector>

#include "records/playerList.h"
#include "reports/gameFigures.h"
#include "reports/seasonLeaders.h"
#include "storage/reportRecords.h"

using leadersOptions = leadersReport::words;

// The qualifiers of words 4 and 5.
leaderQualifiers qualifiersOf(const leadersOptions& options);

// The leaders of `roster` over `games` (the set the report covers).
seasonLeaders leadersOfSeason(const playerList& roster, std::uint16_t inningsPerGame,
                              const std::vector<gameFigures>& games, leaderQualifiers qualifiers);

// Writes the whole report; word 3 names the set of games in the title.
void writeLeadersReport(std::ostream& out, const leadersOptions& options, const std::string& teamName,
                        const seasonLeaders& leaders);
