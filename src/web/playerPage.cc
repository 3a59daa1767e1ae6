// player-NN.html: one player's season and his games.
#include "reports/columnLayout.h"
#include "reports/optionWords.h"
#include "reports/rating.h"
#include "reports/statFormulas.h"
#include "web/pageFrame.h"
#include "web/pages.h"
#include "web/seasonCharts.h"
#include "web/siteWords.h"
#include "web/statTableHtml.h"

namespace {

// The columns of a section as the player season report's options tick them.
std::vector<const statColumn*> columnsOf(const seasonSite& site, statSection section) {
  return tickedColumnsOf(section, columnWordsOf(site.request.playerSeason, statReport::playerSeason, section));
}

lineStyle baseStyle(const seasonSite& site, inningsForm innings) {
  lineStyle style;
  style.innings = innings;
  style.inningsPerGame = site.inningsPerGame;
  style.weights = &site.request.weights;
  return style;
}

// The season line: totals with the rates of the season, then each count
// per game, over the games of the table.
void addSeasonRows(statTableSpec& table, const seasonSite& site, const statRecord& sums, unsigned games) {
  const statRecord carried = withCarriedThirds(sums);
  table.rows.push_back({"Season", "", carried, baseStyle(site, inningsForm::totalsLine), true});
  lineStyle perGame = baseStyle(site, inningsForm::totalsLine);
  perGame.averages = true;
  perGame.blankRates = true;
  perGame.games = games;
  table.rows.push_back({"Per game", "", carried, perGame, true});
}

void writeSection(htmlWriter& page, const seasonSite& site, const sitePlayer& player, statSection section) {
  const PSReport::words& options = site.request.playerSeason;
  if (!includesSection(options, statReport::playerSeason, section)) return;
  statTableSpec table;
  table.caption = std::string(sectionTitle(section)) + ", game by game";
  table.labelHeading = "Game";
  table.section = section;
  table.columns = columnsOf(site, section);
  if (table.columns.empty()) return;
  statRecord sums{};
  unsigned games = 0;
  for (const sitePlayer::gameLine& line : player.lines) {
    if (section == statSection::pitching && !playerPitched(line.stats)) continue;
    const siteGame& game = site.games[line.game];
    table.rows.push_back({shortDate(game.figures.item) + " " + game.figures.item.getOpponent(), game.page, line.stats,
                          baseStyle(site, inningsForm::gameLine), false});
    addSlots(sums, line.stats);
    ++games;
  }
  if (games == 0) return;  // a player who never pitched has no pitching table
  addSeasonRows(table, site, sums, games);
  writeStatTable(page, table);
}

// The columns of a section named by their abbreviations, in that order.
std::vector<const statColumn*> columnsNamed(statSection section, std::initializer_list<std::string_view> names) {
  std::vector<const statColumn*> columns;
  for (std::string_view name : names)
    for (const statColumn& column : sectionColumns(section))
      if (column.abbreviation == name) columns.push_back(&column);
  return columns;
}

// The season at the top: the main batting figures and, for a pitcher, the
// main pitching ones, over every game he played in.
void writeSeasonLine(htmlWriter& page, const seasonSite& site, const sitePlayer& player) {
  page.open("section", {{"id", "season"}});
  page.element("h2", "Season");
  if (player.lines.empty()) {
    page.element("p", "No figures in any game yet.");
    page.close();
    return;
  }
  page.element("p", std::to_string(player.lines.size()) + (player.lines.size() == 1 ? " game" : " games") +
                        " played of the team's " + std::to_string(site.leaders.teamGames) + ".");
  const statRecord carried = withCarriedThirds(player.season.sums);
  const lineStyle style = baseStyle(site, inningsForm::totalsLine);
  statTableSpec batting;
  batting.caption = "Batting";
  batting.section = statSection::hitting;
  batting.columns = columnsNamed(statSection::hitting,
                                 {"AB", "R", "H", "2B", "3B", "HR", "RBI", "BB", "SO", "SB", "Avg", "OBA", "SLA"});
  batting.rows.push_back({"Season", "", carried, style, false});
  writeStatTable(page, batting);
  if (playerPitched(carried)) {
    statTableSpec pitching;
    pitching.caption = "Pitching";
    pitching.section = statSection::pitching;
    pitching.columns = columnsNamed(statSection::pitching, {"IP", "H", "R", "ER", "ERA", "BB", "SO", "W", "L", "S"});
    pitching.rows.push_back({"Season", "", carried, style, false});
    writeStatTable(page, pitching);
  }
  page.close();
}

}  // namespace

std::string playerPage(const seasonSite& site, std::size_t index) {
  const sitePlayer& player = site.players[index];
  htmlWriter page;
  beginPage(page, {player.season.name + ", " + site.teamName, site.teamName});
  page.element("h1", player.entry->getFullName());
  page.element("p",
               "No. " + std::to_string(player.entry->uniformNumber) + ", " + site.teamName +
                   (site.years.empty() ? "" : ", " + site.years),
               {{"class", "subtitle"}});
  writeSeasonLine(page, site, player);
  if (!player.lines.empty()) {
    writePlayerChart(page, site, index);
    page.open("section", {{"id", "games"}});
    page.element("h2", "Game by game");
    for (statSection section : {statSection::hitting, statSection::fielding, statSection::pitching})
      writeSection(page, site, player, section);
    page.close();
  }
  endPage(page);
  return page.finish();
}
