#pragma once
// The team season players report: the season heading, the included
// sections for the listed players over the chosen set of games, and the
// abbreviation key.

#include <iosfwd>

#include "reports/rating.h"
#include "reports/tspSections.h"

class slTmFile;

void writeTSPReport(std::ostream& out, const tspOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const playerNameList& players,
                    const ratingWeights& weights);
