#pragma once
// The three tables of the team game report: one line per listed player,
// the team totals line and the opponent line.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "records/playerRecordList.h"
#include "reports/rating.h"
#include "reports/tgHeading.h"

struct teamGameTableData {
  std::string teamName;
  std::string opponentName;
  opntStatRecord opponent{};
  std::uint16_t inningsPerGame = 0;
  ratingWeights weights{};
};

// Columns 14-41, totals and opponent lines 76 and 77. More than 14 ticked
// columns take two blocks; no ticked column writes nothing.
void writeHitStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                   const teamGameTableData& data);
// Columns 43-58.
void writeFieldStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                     const teamGameTableData& data);
// Columns 60-75; only the players who pitched have a line.
void writePitchStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                     const teamGameTableData& data);
// The key with the sections of words 13, 42 and 59.
void writeTGAbbrKey(std::ostream& out, const tgOptions& options);
