#pragma once
// The heading the two team season reports share: the team name, a title
// naming the chosen set of games, the won-lost record by game type and the
// season line score. It always covers every game of the team.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "storage/gameFileMgr.h"
#include "storage/reportRecords.h"

class teamFile;

using tsgOptions = TSGReport::words;
using tspOptions = TSReport::words;

struct seasonHeadingData {
  std::string teamName;
  gameScores scores{};          // most innings, runs per inning and totals of both sides
  teamTotalsRecord totals{};    // team hits, team errors, opponents' hits and errors
  winLossRecord record{};       // won-lost counts by game type and for the season
};

// The season scoreboard of every game of the team, read now.
seasonHeadingData gatherSeasonHeading(const teamFile& team, gameFileMgr& games);

// The heading items as the team season games report numbers its words.
struct seasonHeadingItems {
  std::uint16_t gameSet = 0;  // 0 All, 1 Conference, 2 Nonconference, 3 Tournament, 4 Selected
  bool teamName = true, title = true;
  bool conference = true, nonconference = true, tournament = true, season = true;
  bool eachInning = true, runs = true, hits = true, errors = true;
};

void writeSeasonHeading(std::ostream& out, seasonHeadingItems items, const seasonHeadingData& data);

// Words 3 to 13 of the team season games report.
void writeTSGHd(std::ostream& out, const tsgOptions& options, const teamFile& team,
                gameFileMgr& games);
// Word 3 and words 5 to 14 of the team season players report.
void writeTSPHd(std::ostream& out, const tspOptions& options, const teamFile& team,
                gameFileMgr& games);
// The items of either report's options.
seasonHeadingItems tsgHeadingItems(const tsgOptions& options);
seasonHeadingItems tspHeadingItems(const tspOptions& options);
