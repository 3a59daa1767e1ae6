#include "reports/tspSections.h"

#include <utility>

#include "records/seasonRecord.h"
#include "reports/abbreviationKey.h"
#include "reports/optionWords.h"
#include "reports/seasonSection.h"

namespace {

constexpr seasonWordLayout kLayout{statReport::seasonPlayers, tspWord::teamTotals};

void writeSection(std::ostream& out, const tspOptions& options, statSection section,
                  const tspSeasonData& data, const seasonFigures& figures) {
  seasonSectionLines lines;
  lines.noBody = data.players.empty();
  lineStyle playerStyle = seasonLineStyle(figures, inningsForm::totalsLine);
  for (const seasonRecord& season : data.players) {
    lines.body.push_back(
        {lineLabel(season.getName()), withCarriedThirds(season.getStats()), playerStyle});
    addSlots(lines.teamSums, season.getStats());
  }
  lines.teamGames = data.playedGames;
  auto writer = section == statSection::hitting    ? writeTSPOpHTotals
                : section == statSection::fielding ? writeTSPOpFTotals
                                                   : writeTSPOpPTotals;
  lines.opponentLines = [&options, &data, &figures, writer](std::ostream& o,
                                                            std::uint16_t firstColumn,
                                                            std::uint16_t endColumn) {
    writer(o, options, data.opponentTotals, firstColumn, endColumn, data.opponentGames,
           figures.inningsPerGame);
  };
  writeSeasonSection(out, options, kLayout, section, std::move(lines), figures);
}

}  // namespace

tspSeasonData gatherTSPData(const schedList& gameSet, const playerNameList& players,
                            gameFileMgr& games, bool withOpponents) {
  tspSeasonData data;
  data.players.reserve(players.size());
  for (const std::string& name : players) data.players.emplace_back(name);
  games.getSnPlStats(gameSet, data.players);
  opntStatRecord opponentTotals{};
  data.playedGames = static_cast<std::uint16_t>(games.getOpntTotals(gameSet, opponentTotals));
  if (withOpponents) {
    data.opponentTotals = opponentTotals;
    data.opponentGames = data.playedGames;
  }
  return data;
}

bool wantsTSPOpponents(const tspOptions& options) {
  return wantsSeasonOpponents(options, kLayout);
}

void writeTSPHitStats(std::ostream& out, const tspOptions& options, const tspSeasonData& data,
                      const seasonFigures& figures) {
  writeSection(out, options, statSection::hitting, data, figures);
}

void writeTSPFieldStats(std::ostream& out, const tspOptions& options, const tspSeasonData& data,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::fielding, data, figures);
}

void writeTSPPitchStats(std::ostream& out, const tspOptions& options, const tspSeasonData& data,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::pitching, data, figures);
}

void writeTSPOpHTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeSeasonOpponent(out, options, kLayout, statSection::hitting, opponentTotals, firstColumn,
                      endColumn, countedGames, inningsPerGame);
}

void writeTSPOpFTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeSeasonOpponent(out, options, kLayout, statSection::fielding, opponentTotals, firstColumn,
                      endColumn, countedGames, inningsPerGame);
}

void writeTSPOpPTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeSeasonOpponent(out, options, kLayout, statSection::pitching, opponentTotals, firstColumn,
                      endColumn, countedGames, inningsPerGame);
}

void writeTSPAbbrKey(std::ostream& out, const tspOptions& options) {
  writeAbbrKey(out, {options[tspWord::hitting] != 0, options[tspWord::fielding] != 0,
                      options[tspWord::pitching] != 0},
               keyWording::teamSeason);
}
