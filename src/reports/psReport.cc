#include "reports/psReport.h"

#include <ostream>
#include <span>

#include "reports/abbreviationKey.h"
#include "reports/columnLayout.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/rating.h"
#include "reports/reportText.h"
#include "reports/statTable.h"

namespace {

void centredThenEmpty(std::ostream& out, const std::string& text) {
  writeChar(out, centreMargin(text.size()), ' ');
  putText(out, text);
  lineEnd(out);
  lineEnd(out);
}

void writeTable(std::ostream& out, const psOptions& options, statSection section,
                const playerGSList& games, const seasonFigures& figures) {
  bool pitching = section == statSection::pitching;
  statTable table;
  table.section = section;
  table.widths = columnWidths::season;
  table.columnWords = columnWordsOf(options, statReport::playerSeason, section);
  table.blocks = seasonBlockCount(tickedColumns(table.columnWords),
                                  section == statSection::hitting ? 3 : 2);
  if (table.blocks == 0) return;

  lineStyle gameStyle = seasonLineStyle(figures, inningsForm::gameLine);
  statRecord totals{};
  for (const playerGameStats& game : games) {
    if (pitching && !playerPitched(game.getStats())) continue;
    table.body.push_back({lineLabel(game.getName()), game.getStats(), gameStyle});
    addSlots(totals, game.getStats());
  }
  if (pitching && table.body.empty()) return;

  bool totalsLine = options[psWord::totals] != 0;
  bool averagesLine = options[psWord::averages] != 0;
  table.header = true;
  table.ruleAfterBody = totalsLine || averagesLine;
  table.closingRule = true;
  statRecord carried = withCarriedThirds(totals);
  if (totalsLine) {
    lineStyle style = seasonLineStyle(figures, inningsForm::totalsLine);
    style.blankRates = averagesLine;
    table.closing.push_back({"        Totals: ", carried, style});
  }
  if (averagesLine && !table.body.empty()) {
    lineStyle style = seasonLineStyle(figures, inningsForm::totalsLine);
    style.averages = true;
    style.games = static_cast<unsigned>(table.body.size());
    table.closing.push_back({"      Averages: ", carried, style});
  }
  writeStatTable(out, table);
}

}  // namespace

void writeHeading(std::ostream& out, const psOptions& options, const std::string& teamName,
                  const std::string& playerName) {
  lineEnd(out);
  if (options[psWord::teamName] != 0) centredThenEmpty(out, teamName);
  if (options[psWord::title] != 0)
    centredThenEmpty(out, std::string("Player Season Report:") + gameSetName(options[psWord::games]) + " Games");
  if (options[psWord::playerName] != 0) {
    std::size_t length = playerName.size();
    writeChar(out, length >= 66 ? 0u : static_cast<unsigned>((66 - length) / 2), ' ');
    putText(out, "Player name:  " + playerName);
    lineEnd(out);
    lineEnd(out);
  }
}

void writeHitStats(std::ostream& out, const psOptions& options, const playerGSList& games,
                   const seasonFigures& figures) {
  writeTable(out, options, statSection::hitting, games, figures);
}

void writeFieldStats(std::ostream& out, const psOptions& options, const playerGSList& games,
                     const seasonFigures& figures) {
  writeTable(out, options, statSection::fielding, games, figures);
}

void writePitchStats(std::ostream& out, const psOptions& options, const playerGSList& games,
                     const seasonFigures& figures) {
  writeTable(out, options, statSection::pitching, games, figures);
}

void writePSAbbrKey(std::ostream& out, const psOptions& options) {
  writeAbbrKey(out, {options[psWord::hitting] != 0, options[psWord::fielding] != 0,
                      options[psWord::pitching] != 0}, keyWording::teamGame);
}

void writePSReport(std::ostream& out, const psOptions& options, const std::string& teamName,
                   const std::string& playerName, const playerGSList& games,
                   const seasonFigures& figures) {
  writeHeading(out, options, teamName, playerName);
  if (options[psWord::hitting] != 0) writeHitStats(out, options, games, figures);
  if (options[psWord::fielding] != 0) writeFieldStats(out, options, games, figures);
  if (options[psWord::pitching] != 0) writePitchStats(out, options, games, figures);
  if (options[psWord::abbreviationKey] != 0) writePSAbbrKey(out, options);
}
