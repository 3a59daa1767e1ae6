#include "reports/tsgSections.h"

#include <span>
#include <string>

#include "reports/abbreviationKey.h"

namespace {

constexpr std::size_t kTeamTotals = 77, kTeamAverages = 78, kOpponentTotals = 79,
                      kOpponentAverages = 80;

// The first column word of each section.
std::size_t firstWordOf(statSection section) {
  switch (section) {
    case statSection::hitting: return 15;
    case statSection::fielding: return 44;
    case statSection::pitching: return 61;
  }
  return 15;
}

std::span<const std::uint16_t> sectionWords(const tsgOptions& options, statSection section) {
  return {options.data() + firstWordOf(section), sectionColumns(section).size()};
}

void writeOpponent(std::ostream& out, const tsgOptions& options, statSection section,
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

void writeSection(std::ostream& out, const tsgOptions& options, statSection section,
                  const schedList& gameSet, gameFileMgr& games, const seasonFigures& figures) {
  statTable table;
  table.section = section;
  table.widths = columnWidths::season;
  table.columnWords = sectionWords(options, section);
  table.blocks = seasonBlockCount(tickedColumns(table.columnWords),
                                  section == statSection::hitting ? 3 : 2);
  if (table.blocks == 0) return;

  bool anyClosing = options[kTeamTotals] || options[kTeamAverages] || options[kOpponentTotals] ||
                    options[kOpponentAverages];
  table.header = !gameSet.empty() || anyClosing;
  table.ruleAfterBody = !gameSet.empty();
  table.closingRule = anyClosing;

  lineStyle gameStyle = seasonLineStyle(figures, inningsForm::gameLine);
  statRecord season{};
  unsigned counted = 0;
  for (const std::string& description : gameSet) {
    statRecord totals{};
    std::string opponent;
    if (!games.getGameTotals(description, opponent, totals)) continue;
    table.body.push_back({lineLabel(opponent), totals, gameStyle});
    addSlots(season, totals);
    ++counted;
  }
  addTeamClosing(table, season, counted, options[kTeamTotals] != 0,
                 options[kTeamAverages] != 0, figures);

  if (options[kOpponentTotals] || options[kOpponentAverages]) {
    opntStatRecord opponentTotals{};
    std::uint16_t opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameSet, opponentTotals));
    std::size_t base = firstWordOf(section);
    auto writer = section == statSection::hitting    ? writeTSGOpHTotals
                  : section == statSection::fielding ? writeTSGOpFTotals
                                                     : writeTSGOpPTotals;
    table.moreClosing = [&options, &figures, writer, opponentTotals, opponentGames, base](
                            std::ostream& o, const columnBlock& block) {
      writer(o, options, opponentTotals, static_cast<std::uint16_t>(base + block.first),
             static_cast<std::uint16_t>(base + block.end), opponentGames, figures.inningsPerGame);
    };
  }
  writeStatTable(out, table);
}

}  // namespace

void writeTSGHitStats(std::ostream& out, const tsgOptions& options, const schedList& gameSet,
                      gameFileMgr& games, const seasonFigures& figures) {
  writeSection(out, options, statSection::hitting, gameSet, games, figures);
}

void writeTSGFieldStats(std::ostream& out, const tsgOptions& options, const schedList& gameSet,
                        gameFileMgr& games, const seasonFigures& figures) {
  writeSection(out, options, statSection::fielding, gameSet, games, figures);
}

void writeTSGPitchStats(std::ostream& out, const tsgOptions& options, const schedList& gameSet,
                        gameFileMgr& games, const seasonFigures& figures) {
  writeSection(out, options, statSection::pitching, gameSet, games, figures);
}

void writeTSGOpHTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeOpponent(out, options, statSection::hitting, opponentTotals, firstColumn, endColumn,
                countedGames, inningsPerGame);
}

void writeTSGOpFTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeOpponent(out, options, statSection::fielding, opponentTotals, firstColumn, endColumn,
                countedGames, inningsPerGame);
}

void writeTSGOpPTotals(std::ostream& out, const tsgOptions& options,
                       const opntStatRecord& opponentTotals, std::uint16_t firstColumn,
                       std::uint16_t endColumn, std::uint16_t countedGames,
                       std::uint16_t inningsPerGame) {
  writeOpponent(out, options, statSection::pitching, opponentTotals, firstColumn, endColumn,
                countedGames, inningsPerGame);
}

void writeTSGAbbrKey(std::ostream& out, const tsgOptions& options) {
  writeAbbrKey(out, {options[14] != 0, options[43] != 0, options[60] != 0},
               keyWording::teamSeason);
}
