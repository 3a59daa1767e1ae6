#pragma once
// The three statistic sections of the team season games report: one line
// per counted game of the chosen set, then the team and opponent totals
// and averages, and the report's abbreviation key.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "reports/seasonHeading.h"
#include "reports/seasonLines.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"

// What the sections show, read from the game files once for all three:
// each counted game's opponent and totals (thirds carried), and the
// opponents' totals over the counted games.
struct tsgSeasonData {
  struct gameLine {
    std::string opponent;
    statRecord totals{};
  };
  std::vector<gameLine> games;  // the counted games of the set, in set order
  bool setEmpty = true;
  opntStatRecord opponentTotals{};
  std::uint16_t opponentGames = 0;
};

// `withOpponents`: read the opponents' totals as well (words 79 and 80).
tsgSeasonData gatherTSGData(const schedList& gameSet, gameFileMgr& games, bool withOpponents);

void writeTSGHitStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                      const seasonFigures& figures);
void writeTSGFieldStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                        const seasonFigures& figures);
void writeTSGPitchStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                        const seasonFigures& figures);

// Whether the opponent lines are asked for (words 79 and 80).
bool wantsTSGOpponents(const tsgOptions& options);

// The Opponent Totals (word 79) and Opponent Averages (word 80) lines of
// one block: the ticked columns with word numbers from `firstColumn` up to
// (not including) `endColumn`, averaged over `countedGames`.
void writeTSGOpHTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame);
void writeTSGOpFTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame);
void writeTSGOpPTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame);

// The key in the season wording with the sections of words 14, 43 and 60.
void writeTSGAbbrKey(std::ostream& out, const tsgOptions& options);
