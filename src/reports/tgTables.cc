#include "reports/tgTables.h"

#include <span>

#include "reports/abbreviationKey.h"
#include "reports/statTable.h"

namespace {

constexpr std::size_t kHittingWords = 14, kFieldingWords = 43, kPitchingWords = 60;

void writeTable(std::ostream& out, const tgOptions& options, statSection section,
                std::size_t firstWord, const playerRecordList& players,
                const teamGameTableData& data) {
  std::size_t columnCount = sectionColumns(section).size();
  statTable table;
  table.section = section;
  table.widths = columnWidths::teamGame;
  table.columnWords = std::span<const std::uint16_t>(options.data() + firstWord, columnCount);
  unsigned ticked = tickedColumns(table.columnWords);
  if (section == statSection::hitting) {
    if (ticked == 0) return;
    table.blocks = ticked > 14 ? 2 : 1;
  }
  bool teamTotals = options[76] != 0;
  bool opponentLine = options[77] != 0;
  table.header = !players.empty() || teamTotals || opponentLine;

  lineStyle playerStyle;
  playerStyle.innings = inningsForm::teamGame;
  playerStyle.inningsPerGame = data.inningsPerGame;
  playerStyle.weights = &data.weights;

  statRecord totals{};
  for (std::size_t i = 0; i < players.size(); ++i) {
    const playerRecord& record = players[i];
    addSlots(totals, record.getStats());
    if (section == statSection::pitching && !playerPitched(record.getStats())) continue;
    table.body.push_back({lineLabel(record.getName().getDisplayName()), record.getStats(),
                          playerStyle});
  }
  table.ruleAfterBody =
      section == statSection::pitching ? !table.body.empty() : !players.empty();
  if (teamTotals)
    table.closing.push_back({lineLabel(data.teamName), withCarriedThirds(totals), playerStyle});
  if (opponentLine) {
    lineStyle opponentStyle = playerStyle;
    opponentStyle.opponent = true;
    table.closing.push_back(
        {lineLabel(data.opponentName), opponentAsPlayer(data.opponent), opponentStyle});
  }
  table.closingRule = teamTotals || opponentLine;
  writeStatTable(out, table);
}

}  // namespace

void writeHitStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                   const teamGameTableData& data) {
  writeTable(out, options, statSection::hitting, kHittingWords, players, data);
}

void writeFieldStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                     const teamGameTableData& data) {
  writeTable(out, options, statSection::fielding, kFieldingWords, players, data);
}

void writePitchStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                     const teamGameTableData& data) {
  writeTable(out, options, statSection::pitching, kPitchingWords, players, data);
}

void writeTGAbbrKey(std::ostream& out, const tgOptions& options) {
  writeAbbrKey(out, {options[13] != 0, options[42] != 0, options[59] != 0}, keyWording::teamGame);
}
