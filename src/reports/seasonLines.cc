#include "reports/seasonLines.h"

lineStyle seasonLineStyle(const seasonFigures& figures, inningsForm innings) {
  lineStyle style;
  style.innings = innings;
  style.inningsPerGame = figures.inningsPerGame;
  style.weights = &figures.weights;
  return style;
}

void addTeamClosing(statTable& table, const statRecord& totals, unsigned games, bool totalsLine,
                    bool averagesLine, const seasonFigures& figures) {
  statRecord carried = withCarriedThirds(totals);
  if (totalsLine) {
    lineStyle style = seasonLineStyle(figures, inningsForm::totalsLine);
    style.blankRates = averagesLine;
    table.closing.push_back({"    Team Totals ", carried, style});
  }
  if (averagesLine) {
    lineStyle style = seasonLineStyle(figures, inningsForm::totalsLine);
    style.averages = true;
    style.games = games;
    table.closing.push_back({"  Team Averages ", carried, style});
  }
}

void writeOpponentLines(std::ostream& out, statSection section,
                        std::span<const std::uint16_t> sectionWords, std::size_t first,
                        std::size_t end, const opntStatRecord& totals, unsigned games,
                        bool totalsLine, bool averagesLine, std::uint16_t inningsPerGame) {
  columnBlock block;
  block.first = first;
  block.end = end;
  statRecord sums = withCarriedThirds(opponentAsPlayer(totals));
  lineStyle style;
  style.opponent = true;
  style.innings = inningsForm::totalsLine;
  style.inningsPerGame = inningsPerGame;
  if (totalsLine) {
    lineStyle totalsStyle = style;
    totalsStyle.blankRates = averagesLine;
    writeTableLine(out, section, columnWidths::season, sectionWords, block,
                   {"Opponent Totals ", sums, totalsStyle});
  }
  if (averagesLine) {
    lineStyle averagesStyle = style;
    averagesStyle.averages = true;
    averagesStyle.games = games;
    writeTableLine(out, section, columnWidths::season, sectionWords, block,
                   {"  Opponent Avgs ", sums, averagesStyle});
  }
}
