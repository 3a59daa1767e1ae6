#pragma once
// The three statistic sections of the team season players report: one
// line per listed player with his figures summed over the chosen set of
// games, then the team and opponent totals and averages, and the report's
// abbreviation key.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "records/seasonRecord.h"
#include "reports/seasonHeading.h"
#include "reports/seasonLines.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"

// The listed players' display names, in byte order, each once.
using playerNameList = std::vector<std::string>;

// What the sections show, read from the game files once for all three:
// each listed player's sums over the set, the number of the set's games that
// were played (counted: data entered), and the opponents' totals over them.
struct tspSeasonData {
  seasonRecordList players;  // in list order
  // The divisor of Team Averages, as in the season games report: a game
  // still to be played adds nothing to the sums and counts for nothing.
  std::uint16_t playedGames = 0;
  opntStatRecord opponentTotals{};
  std::uint16_t opponentGames = 0;
};

tspSeasonData gatherTSPData(const schedList& gameSet, const playerNameList& players,
                            gameFileMgr& games, bool withOpponents);
// Whether the opponent lines are asked for (words 80 and 81).
bool wantsTSPOpponents(const tspOptions& options);

void writeTSPHitStats(std::ostream& out, const tspOptions& options, const tspSeasonData& data,
                      const seasonFigures& figures);
void writeTSPFieldStats(std::ostream& out, const tspOptions& options, const tspSeasonData& data,
                        const seasonFigures& figures);
void writeTSPPitchStats(std::ostream& out, const tspOptions& options, const tspSeasonData& data,
                        const seasonFigures& figures);

// The Opponent Totals (word 80) and Opponent Averages (word 81) lines of
// one block, as in the team season games report.
void writeTSPOpHTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame);
void writeTSPOpFTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame);
void writeTSPOpPTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame);

// The key in the season wording with the sections of words 15, 44 and 61.
void writeTSPAbbrKey(std::ostream& out, const tspOptions& options);
