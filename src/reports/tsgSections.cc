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
                  const tsgSeasonData& data, const seasonFigures& figures) {
  statTable table;
  table.section = section;
  table.widths = columnWidths::season;
  table.columnWords = sectionWords(options, section);
  table.blocks = seasonBlockCount(tickedColumns(table.columnWords),
                                  section == statSection::hitting ? 3 : 2);
  if (table.blocks == 0) return;

  bool anyClosing = options[kTeamTotals] || options[kTeamAverages] || options[kOpponentTotals] ||
                    options[kOpponentAverages];
  table.header = !data.setEmpty || anyClosing;
  table.ruleAfterBody = !data.setEmpty;
  table.closingRule = anyClosing;

  lineStyle gameStyle = seasonLineStyle(figures, inningsForm::gameLine);
  statRecord season{};
  for (const tsgSeasonData::gameLine& game : data.games) {
    table.body.push_back({lineLabel(game.opponent), game.totals, gameStyle});
    addSlots(season, game.totals);
  }
  addTeamClosing(table, season, static_cast<unsigned>(data.games.size()),
                 options[kTeamTotals] != 0, options[kTeamAverages] != 0, figures);

  if (options[kOpponentTotals] || options[kOpponentAverages]) {
    std::size_t base = firstWordOf(section);
    auto writer = section == statSection::hitting    ? writeTSGOpHTotals
                  : section == statSection::fielding ? writeTSGOpFTotals
                                                     : writeTSGOpPTotals;
    table.moreClosing = [&options, &figures, &data, writer, base](std::ostream& o,
                                                                  const columnBlock& block) {
      writer(o, options, data.opponentTotals, static_cast<std::uint16_t>(base + block.first),
             static_cast<std::uint16_t>(base + block.end), data.opponentGames,
             figures.inningsPerGame);
    };
  }
  writeStatTable(out, table);
}

bool wantsOpponents(const tsgOptions& options) {
  return options[kOpponentTotals] != 0 || options[kOpponentAverages] != 0;
}

}  // namespace

tsgSeasonData gatherTSGData(const schedList& gameSet, gameFileMgr& games, bool withOpponents) {
  tsgSeasonData data;
  data.setEmpty = gameSet.empty();
  for (const std::string& description : gameSet) {
    tsgSeasonData::gameLine line;
    if (games.getGameTotals(description, line.opponent, line.totals))
      data.games.push_back(std::move(line));
  }
  if (withOpponents)
    data.opponentGames =
        static_cast<std::uint16_t>(games.getOpntTotals(gameSet, data.opponentTotals));
  return data;
}

void writeTSGHitStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                      const seasonFigures& figures) {
  writeSection(out, options, statSection::hitting, data, figures);
}

void writeTSGFieldStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::fielding, data, figures);
}

void writeTSGPitchStats(std::ostream& out, const tsgOptions& options, const tsgSeasonData& data,
                        const seasonFigures& figures) {
  writeSection(out, options, statSection::pitching, data, figures);
}

void writeTSGHitStats(std::ostream& out, const tsgOptions& options, const schedList& gameSet,
                      gameFileMgr& games, const seasonFigures& figures) {
  writeTSGHitStats(out, options, gatherTSGData(gameSet, games, wantsOpponents(options)), figures);
}

void writeTSGFieldStats(std::ostream& out, const tsgOptions& options, const schedList& gameSet,
                        gameFileMgr& games, const seasonFigures& figures) {
  writeTSGFieldStats(out, options, gatherTSGData(gameSet, games, wantsOpponents(options)),
                     figures);
}

void writeTSGPitchStats(std::ostream& out, const tsgOptions& options, const schedList& gameSet,
                        gameFileMgr& games, const seasonFigures& figures) {
  writeTSGPitchStats(out, options, gatherTSGData(gameSet, games, wantsOpponents(options)),
                     figures);
}

bool wantsTSGOpponents(const tsgOptions& options) { return wantsOpponents(options); }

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
