#pragma once
// The team season games report: the season heading, the included sections
// over the chosen set of games, and the abbreviation key.

#include <iosfwd>

#include "reports/rating.h"
#include "reports/tsgSections.h"

class slTmFile;

void writeTSGReport(std::ostream& out, const tsgOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const ratingWeights& weights);
