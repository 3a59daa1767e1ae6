#include "web/seasonCharts.h"

#include <cstdio>

#include "reports/figureText.h"
#include "reports/statFormulas.h"
#include "web/siteWords.h"
#include "web/svgChart.h"

namespace {

// A running batting average: the value for the chart, the text as the
// reports print it.
struct averageSoFar {
  statRecord sums{};
  void add(const statRecord& game) { addSlots(sums, game); }
  std::optional<double> value() const {
    if (sums[statSlot::atBats] == 0) return std::nullopt;
    return static_cast<double>(sums[statSlot::hits]) / sums[statSlot::atBats];
  }
  std::string text() const {
    if (sums[statSlot::atBats] == 0) return std::string(kNoFigure);
    return trimBlanks(battingText(sums));
  }
};

std::string perGame(unsigned total, std::size_t games) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", games == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(games));
  return text;
}

void addGame(chartSpec& chart, const siteGame& game) {
  chart.labels.push_back(shortDate(game.figures.item) + " " + game.figures.item.getOpponent());
  chart.axisLabels.push_back(shortDate(game.figures.item));
}

void runsChart(htmlWriter& page, const seasonSite& site) {
  chartSpec chart;
  chart.id = "runs";
  chart.title = "Runs scored and allowed, game by game";
  chart.labelHeading = "Game";
  chart.form = chartForm::bars;
  chartSeries scored{"Scored", "s0", {}, {}}, allowed{"Allowed", "s1", {}, {}};
  unsigned ours = 0, theirs = 0;
  for (const siteGame& game : site.games) {
    if (game.page.empty()) continue;
    const unsigned r = game.figures.scores[scoreIndex::teamScore], a = game.figures.scores[scoreIndex::opntScore];
    ours += r;
    theirs += a;
    addGame(chart, game);
    scored.values.push_back(r);
    scored.texts.push_back(std::to_string(r));
    allowed.values.push_back(a);
    allowed.texts.push_back(std::to_string(a));
  }
  const std::size_t n = chart.labels.size();
  chart.description = "In the " + std::to_string(n) + (n == 1 ? " game" : " games") + " played the team scored " +
                      std::to_string(ours) + " runs (" + perGame(ours, n) + " a game) and allowed " +
                      std::to_string(theirs) + " (" + perGame(theirs, n) + " a game).";
  chart.series = {scored, allowed};
  writeChart(page, chart);
}

// The first and last figures of a running average, in words.
std::string firstAndLast(const chartSeries& series, const chartSpec& chart) {
  std::size_t first = series.values.size(), last = series.values.size();
  for (std::size_t i = 0; i < series.values.size(); ++i)
    if (series.values[i]) {
      if (first == series.values.size()) first = i;
      last = i;
    }
  if (first == series.values.size()) return "No figure yet.";
  return series.texts[first] + " after " + chart.labels[first] + ", " + series.texts[last] + " after " +
         chart.labels[last] + ".";
}

void teamAverageChart(htmlWriter& page, const seasonSite& site) {
  chartSpec chart;
  chart.id = "team-average";
  chart.title = "The team's batting average over the season";
  chart.labelHeading = "After the game";
  chart.form = chartForm::line;
  chart.rate = true;
  chartSeries average{"Avg", "s0", {}, {}};
  averageSoFar soFar;
  for (const siteGame& game : site.games) {
    if (game.page.empty()) continue;
    for (const playerFigures& player : game.figures.players) soFar.add(player.stats);
    addGame(chart, game);
    average.values.push_back(soFar.value());
    average.texts.push_back(soFar.text());
  }
  chart.description = "The team's batting average after each game: " + firstAndLast(average, chart);
  chart.series = {average};
  writeChart(page, chart);
}

}  // namespace

void writeSeasonCharts(htmlWriter& page, const seasonSite& site) {
  bool anyPlayed = false;
  for (const siteGame& game : site.games) anyPlayed = anyPlayed || !game.page.empty();
  if (!anyPlayed) return;
  page.open("section", {{"id", "charts"}});
  page.element("h2", "The season in charts");
  runsChart(page, site);
  teamAverageChart(page, site);
  page.close();
}

void writePlayerChart(htmlWriter& page, const seasonSite& site, std::size_t index) {
  const sitePlayer& player = site.players[index];
  chartSpec chart;
  chart.id = "average";
  chart.title = player.season.name + ": batting average over the season";
  chart.labelHeading = "After the game";
  chart.form = chartForm::line;
  chart.rate = true;
  chartSeries average{"Avg", "s0", {}, {}};
  averageSoFar soFar;
  for (const sitePlayer::gameLine& line : player.lines) {
    soFar.add(line.stats);
    if (!soFar.value()) continue;  // before his first at bat
    addGame(chart, site.games[line.game]);
    average.values.push_back(soFar.value());
    average.texts.push_back(soFar.text());
  }
  if (chart.labels.empty()) return;
  chart.description = "The batting average after each game played: " + firstAndLast(average, chart);
  chart.series = {average};
  writeChart(page, chart);
}
