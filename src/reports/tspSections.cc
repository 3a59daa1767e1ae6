#include "reports/tspSections.h"

#include <span>

#include "reports/abbreviationKey.h"
#include "records/seasonRecord.h"

namespace {

constexpr std::size_t kTeamTotals = 78, kTeamAverages = 79, kOpponentTotals = 80,
                      kOpponentAverages = 81;

std::size_t firstWordOf(statSection section) {
  switch (section) {
    case statSection::hitting: return 16;
    case statSection::fielding: return 45;
    case statSection::pitching: return 62;
  }
  return 16;
}

std::span<const std::uint16_t> sectionWords(const tspOptions& options, statSection section) {
  return {options.data() + firstWordOf(section), sectionColumns(section).size()};
}

void writeOpponent(std::ostream& out, const tspOptions& options, statSection section,
                   const opntStatRecord& totals, std::uint16_t firstColumn,
                   std::uint16_t endColumn, std::uint16_t countedGames,
                   std::uint16_t inningsPerGame) {
  std::size_t base = firstWordOf(section);
  std::size_t first = firstColumn > base ? firstColumn - base : 0;
  std::size_t end = endColumn > base ? endColumn - base : 0;
  writeOpponentLines(out, section, sectionWords(options, section), first, end, totals,
                     countedGames, options[kOpponentTotals] != 0,
                     options[kOpponentAverages] != 0, inningsPerGame);
}

void writeSection(std::ostream& out, const tspOptions& options, statSection section,
                  const tspSeasonData& data, const seasonFigures& figures) {
  statTable table;
  table.section = section;
  table.widths = columnWidths::season;
  table.columnWords = sectionWords(options, section);
  table.blocks = seasonBlockCount(tickedColumns(table.columnWords),
                                  section == statSection::hitting ? 3 : 2);
  if (table.blocks == 0) return;

  bool anyClosing = options[kTeamTotals] || options[kTeamAverages] || options[kOpponentTotals] ||
                    options[kOpponentAverages];
  table.header = !data.players.empty() || anyClosing;
  table.ruleAfterBody = !data.players.empty();
  table.closingRule = anyClosing;

  lineStyle playerStyle = seasonLineStyle(figures, inningsForm::totalsLine);
  statRecord team{};
  for (const seasonRecord& season : data.players) {
    table.body.push_back(
        {lineLabel(season.getName()), withCarriedThirds(season.getStats()), playerStyle});
    addSlots(team, season.getStats());
  }
  addTeamClosing(table, team, data.setGames, options[kTeamTotals] != 0,
                 options[kTeamAverages] != 0, figures);

  if (options[kOpponentTotals] || options[kOpponentAverages]) {
    std::size_t base = firstWordOf(section);
    auto writer = section == statSection::hitting    ? writeTSPOpHTotals
                  : section == statSection::fielding ? writeTSPOpFTotals
                                                     : writeTSPOpPTotals;
    table.moreClosing = [&options, &figures, &data, writer, base](std::ostream& o,
                                                                  const columnBlock& block) {
      writer(o, options, data.opponentTotals, static_cast<std::uint16_t>(base + block.first),
             static_cast<std::uint16_t>(base + block.end), data.opponentGames,
             figures.inningsPerGame);
    };
  }
  writeStatTable(out, table);
}

}  // namespace

tspSeasonData gatherTSPData(const schedList& gameSet, const playerNameList& players,
                            gameFileMgr& games, bool withOpponents) {
  tspSeasonData data;
  data.players.reserve(players.size());
  for (const std::string& name : players) data.players.emplace_back(name);
  data.setGames = static_cast<std::uint16_t>(games.getSnPlStats(gameSet, data.players));
  if (withOpponents)
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameSet, data.opponentTotals));
  return data;
}

bool wantsTSPOpponents(const tspOptions& options) {
  return options[kOpponentTotals] != 0 || options[kOpponentAverages] != 0;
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

void writeTSPHitStats(std::ostream& out, const tspOptions& options, const schedList& gameSet,
                      const playerNameList& players, gameFileMgr& games,
                      const seasonFigures& figures) {
  writeTSPHitStats(out, options,
                   gatherTSPData(gameSet, players, games, wantsTSPOpponents(options)), figures);
}

void writeTSPFieldStats(std::ostream& out, const tspOptions& options, const schedList& gameSet,
                        const playerNameList& players, gameFileMgr& games,
                        const seasonFigures& figures) {
  writeTSPFieldStats(out, options,
                     gatherTSPData(gameSet, players, games, wantsTSPOpponents(options)), figures);
}

void writeTSPPitchStats(std::ostream& out, const tspOptions& options, const schedList& gameSet,
                        const playerNameList& players, gameFileMgr& games,
                        const seasonFigures& figures) {
  writeTSPPitchStats(out, options,
                     gatherTSPData(gameSet, players, games, wantsTSPOpponents(options)), figures);
}

void writeTSPOpHTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeOpponent(out, options, statSection::hitting, opponentTotals, firstColumn, endColumn,
                countedGames, inningsPerGame);
}

void writeTSPOpFTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeOpponent(out, options, statSection::fielding, opponentTotals, firstColumn, endColumn,
                countedGames, inningsPerGame);
}

void writeTSPOpPTotals(std::ostream& out, const tspOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeOpponent(out, options, statSection::pitching, opponentTotals, firstColumn, endColumn,
                countedGames, inningsPerGame);
}

void writeTSPAbbrKey(std::ostream& out, const tspOptions& options) {
  writeAbbrKey(out, {options[15] != 0, options[44] != 0, options[61] != 0},
               keyWording::teamSeason);
}
