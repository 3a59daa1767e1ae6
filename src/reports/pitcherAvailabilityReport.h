#pragma once
// The Pitcher Availability report: who may pitch on a date under the
// team's pitching rules. For each pitcher of the roster who pitched in the
// days the rules look back (pitchRules::lookBackDays) up to the date, his
// outings (date, opponent, pitches, the days of rest the day's pitches call
// for, the first date he may pitch again) and "available" or "available
// from DATE". Outings after the date are left out.

#include <iosfwd>
#include <string>
#include <vector>

#include "records/pitchRules.h"
#include "records/pitchSeason.h"
#include "records/playerList.h"

void writeAvailabilityReport(std::ostream& out, const std::string& teamName, const pitchRules& rules,
                             const playerList& roster, const std::vector<gamePitching>& season, dayNumber on);
