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
                  const schedList& gameSet, const playerNameList& players, gameFileMgr& games,
                  const seasonFigures& figures) {
  statTable table;
  table.section = section;
  table.widths = columnWidths::season;
  table.columnWords = sectionWords(options, section);
  table.blocks = seasonBlockCount(tickedColumns(table.columnWords),
                                  section == statSection::hitting ? 3 : 2);
  if (table.blocks == 0) return;

  bool anyClosing = options[kTeamTotals] || options[kTeamAverages] || options[kOpponentTotals] ||
                    options[kOpponentAverages];
  table.header = !players.empty() || anyClosing;
  table.ruleAfterBody = !players.empty();
  table.closingRule = anyClosing;

  seasonRecordList seasons;
  seasons.reserve(players.size());
  for (const std::string& name : players) seasons.emplace_back(name);
  unsigned setGames = static_cast<unsigned>(games.getSnPlStats(gameSet, seasons));

  lineStyle playerStyle = seasonLineStyle(figures, inningsForm::totalsLine);
  statRecord team{};
  for (const seasonRecord& season : seasons) {
    table.body.push_back(
        {lineLabel(season.getName()), withCarriedThirds(season.getStats()), playerStyle});
    addSlots(team, season.getStats());
  }
  addTeamClosing(table, team, setGames, options[kTeamTotals] != 0, options[kTeamAverages] != 0,
                 figures);

  if (options[kOpponentTotals] || options[kOpponentAverages]) {
    opntStatRecord opponentTotals{};
    std::uint16_t opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameSet, opponentTotals));
    std::size_t base = firstWordOf(section);
    auto writer = section == statSection::hitting    ? writeTSPOpHTotals
                  : section == statSection::fielding ? writeTSPOpFTotals
                                                     : writeTSPOpPTotals;
    table.moreClosing = [&options, &figures, writer, opponentTotals, opponentGames, base](
                            std::ostream& o, const columnBlock& block) {
      writer(o, options, opponentTotals, static_cast<std::uint16_t>(base + block.first),
             static_cast<std::uint16_t>(base + block.end), opponentGames, figures.inningsPerGame);
    };
  }
  writeStatTable(out, table);
}

}  // namespace

void writeTSPHitStats(std::ostream& out, const tspOptions& options, const schedList& gameSet,
                      const playerNameList& players, gameFileMgr& games,
                      const seasonFigures& figures) {
  writeSection(out, options, statSection::hitting, gameSet, players, games, figures);
}

void writeTSPFieldStats(std::ostream& out, const tspOptions& options, const schedList& gameSet,
                        const playerNameList& players, gameFileMgr& games,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::fielding, gameSet, players, games, figures);
}

void writeTSPPitchStats(std::ostream& out, const tspOptions& options, const schedList& gameSet,
                        const playerNameList& players, gameFileMgr& games,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::pitching, gameSet, players, games, figures);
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
