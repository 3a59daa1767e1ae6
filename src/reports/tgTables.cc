#include "reports/tgTables.h"

#include <span>

#include "reports/abbreviationKey.h"
#include "reports/columnLayout.h"
#include "reports/optionWords.h"
#include "reports/statTable.h"

namespace {

void writeTable(std::ostream& out, const tgOptions& options, statSection section,
                const playerRecordList& players,
                const teamGameTableData& data) {
  statTable table;
  table.section = section;
  table.widths = columnWidths::teamGame;
  table.columnWords = columnWordsOf(options, statReport::teamGame, section);
  unsigned ticked = tickedColumns(table.columnWords);
  if (section == statSection::hitting) {
    if (ticked == 0) return;
    table.blocks = ticked > 14 ? 2 : 1;
  }
  bool teamTotals = options[tgWord::teamTotals] != 0;
  bool opponentLine = options[tgWord::opponentLine] != 0;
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
  writeTable(out, options, statSection::hitting, players, data);
}

void writeFieldStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                     const teamGameTableData& data) {
  writeTable(out, options, statSection::fielding, players, data);
}

void writePitchStats(std::ostream& out, const tgOptions& options, const playerRecordList& players,
                     const teamGameTableData& data) {
  writeTable(out, options, statSection::pitching, players, data);
}

void writeTGAbbrKey(std::ostream& out, const tgOptions& options) {
  writeAbbrKey(out, {options[tgWord::hitting] != 0, options[tgWord::fielding] != 0,
                      options[tgWord::pitching] != 0}, keyWording::teamGame);
}
