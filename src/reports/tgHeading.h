#pragma once
// The heading of the team game report: the two team names, the date, the
// kind of game and where it was played, the team's season record and the
// line score.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "records/scheduleItem.h"
#include "reports/tgLineScore.h"
#include "storage/reportRecords.h"

class gameFile;
class gameFileMgr;
class slTmFile;

using tgOptions = gameReport::words;

struct teamGameHeading {
  gameLineScore lineScore;  // names, scores, hits and errors of both sides
  scheduleItem item;        // date, game type and location
  std::uint16_t seasonWins = 0;
  std::uint16_t seasonLosses = 0;
};

// Reads what the heading shows from the team, the game and the game
// directory (the season record over all of the team's games).
teamGameHeading gatherTGHeading(const slTmFile& team, gameFile& game, gameFileMgr& games);

// Words 4 to 12 of the team game report's options choose the heading items.
void writeTGHd(std::ostream& out, const tgOptions& options, const teamGameHeading& heading);
