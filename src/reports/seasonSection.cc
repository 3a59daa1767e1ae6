#include "reports/seasonSection.h"

#include <utility>

namespace {

std::size_t firstWordOf(const seasonWordLayout& layout, statSection section) {
  return sectionWordsOf(layout.report, section).firstColumn;
}

}  // namespace

std::span<const std::uint16_t> seasonSectionWords(std::span<const std::uint16_t> options,
                                                  const seasonWordLayout& layout,
                                                  statSection section) {
  return columnWordsOf(options, layout.report, section);
}

bool wantsSeasonOpponents(std::span<const std::uint16_t> options, const seasonWordLayout& layout) {
  return options[layout.teamTotals + 2] != 0 || options[layout.teamTotals + 3] != 0;
}

void writeSeasonOpponent(std::ostream& out, std::span<const std::uint16_t> options,
                         const seasonWordLayout& layout, statSection section,
                         const opntStatRecord& totals, std::uint16_t firstColumn,
                         std::uint16_t endColumn, std::uint16_t countedGames,
                         std::uint16_t inningsPerGame) {
  std::size_t base = firstWordOf(layout, section);
  std::size_t first = firstColumn > base ? firstColumn - base : 0;
  std::size_t end = endColumn > base ? endColumn - base : 0;
  writeOpponentLines(out, section, seasonSectionWords(options, layout, section), first, end,
                     totals, countedGames, options[layout.teamTotals + 2] != 0,
                     options[layout.teamTotals + 3] != 0, inningsPerGame);
}

void writeSeasonSection(std::ostream& out, std::span<const std::uint16_t> options,
                        const seasonWordLayout& layout, statSection section,
                        seasonSectionLines lines, const seasonFigures& figures) {
  statTable table;
  table.section = section;
  table.widths = columnWidths::season;
  table.columnWords = seasonSectionWords(options, layout, section);
  table.blocks = seasonBlockCount(tickedColumns(table.columnWords),
                                  section == statSection::hitting ? 3 : 2);
  if (table.blocks == 0) return;

  bool teamTotals = options[layout.teamTotals] != 0;
  bool teamAverages = options[layout.teamTotals + 1] != 0;
  bool opponents = wantsSeasonOpponents(options, layout);
  bool anyClosing = teamTotals || teamAverages || opponents;
  table.header = !lines.noBody || anyClosing;
  table.ruleAfterBody = !lines.noBody;
  table.closingRule = anyClosing;

  table.body = std::move(lines.body);
  addTeamClosing(table, lines.teamSums, lines.teamGames, teamTotals, teamAverages, figures);

  if (opponents && lines.opponentLines) {
    std::size_t base = firstWordOf(layout, section);
    table.moreClosing = [&lines, base](std::ostream& o, const columnBlock& block) {
      lines.opponentLines(o, static_cast<std::uint16_t>(base + block.first),
                          static_cast<std::uint16_t>(base + block.end));
    };
  }
  writeStatTable(out, table);
}
