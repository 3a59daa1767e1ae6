// index.html: the season at a glance.
#include "reports/statFormulas.h"
#include "web/pageFrame.h"
#include "web/pages.h"
#include "web/seasonCharts.h"
#include "web/siteWords.h"
#include "web/statTableHtml.h"

namespace {

void writeRecord(htmlWriter& page, const seasonSite& site) {
  page.open("section", {{"id", "record"}});
  page.element("h2", "Record");
  page.open("table", {{"class", "record"}});
  page.element("caption", "Won and lost");
  page.open("thead");
  page.open("tr");
  page.element("td", "");
  page.element("th", "W", {{"scope", "col"}});
  page.element("th", "L", {{"scope", "col"}});
  page.close();
  page.close();
  page.open("tbody");
  const winLossRecord& r = site.heading.record;
  const struct {
    const char* name;
    const wonLost& figures;
  } rows[] = {{"Conference", r.conference},
              {"Nonconference", r.nonconference},
              {"Tournament", r.tournament},
              {"Season total", r.season}};
  for (const auto& row : rows) {
    const bool total = &row.figures == &r.season;
    page.open("tr", total ? std::vector<htmlAttribute>{{"class", "total"}} : std::vector<htmlAttribute>{});
    page.element("th", row.name, {{"scope", "row"}});
    page.element("td", std::to_string(row.figures.won));
    page.element("td", std::to_string(row.figures.lost));
    page.close();
  }
  page.close();
  page.close();
  page.element("p", "Over every game of the schedule; a tie counts as neither.", {{"class", "note"}});
  page.close();
}

void writeSchedule(htmlWriter& page, const seasonSite& site) {
  page.open("section", {{"id", "schedule"}});
  page.element("h2", "Schedule");
  page.open("div", {{"class", "scroll"}});
  page.open("table", {{"class", "schedule"}});
  page.element("caption", "Every game with its result; a result opens the game's box score");
  page.open("thead");
  page.open("tr");
  for (const char* heading : {"No.", "Date", "Opponent", "Where", "Type", "Result"})
    page.element("th", heading, {{"scope", "col"}});
  page.close();
  page.close();
  page.open("tbody");
  for (const siteGame& game : site.games) {
    const scheduleItem& item = game.figures.item;
    page.open("tr");
    page.element("td", std::to_string(game.number));
    page.element("td", item.getLDateStr());
    page.element("th", item.getOpponent(), {{"scope", "row"}});
    page.element("td", locationWord(item));
    page.element("td", gameTypeWord(item));
    if (game.page.empty()) {
      page.element("td", "Not played yet", {{"class", "none"}});
    } else {
      page.open("td");
      page.element("a", resultLetter(game.figures) + " " + scoreText(game.figures), {{"href", game.page}});
      page.close();
    }
    page.close();
  }
  page.close();
  page.close();
  page.close();
  page.close();
}

// Team and opponents, totals and per game, in the columns both sides have.
void writeTotals(htmlWriter& page, const seasonSite& site) {
  page.open("section", {{"id", "totals"}});
  page.element("h2", "Team totals and the opponents'");
  if (site.countedGames == 0) {
    page.element("p", "No game has figures yet.");
    page.close();
    return;
  }
  page.element("p", "Over the " + std::to_string(site.countedGames) + (site.countedGames == 1 ? " game" : " games") +
                        " with figures; per game is each total divided by the games.");
  const statRecord opponents = withCarriedThirds(opponentAsPlayer(site.opponentTotals));
  for (statSection section : {statSection::hitting, statSection::fielding, statSection::pitching}) {
    statTableSpec table;
    table.caption = std::string(sectionTitle(section));
    table.labelHeading = "";
    table.section = section;
    table.wording = keyWording::teamSeason;
    table.columns = opponentColumnsOf(section);
    lineStyle totals;
    totals.inningsPerGame = site.inningsPerGame;
    lineStyle opponentTotals = totals;
    opponentTotals.opponent = true;
    lineStyle perGame = totals;
    perGame.averages = true;
    perGame.blankRates = true;
    perGame.games = site.countedGames;
    lineStyle opponentPerGame = perGame;
    opponentPerGame.opponent = true;
    table.rows = {{site.teamName, "", site.teamTotals, totals, false},
                  {"Opponents", "", opponents, opponentTotals, false},
                  {site.teamName + " per game", "", site.teamTotals, perGame, true},
                  {"Opponents per game", "", opponents, opponentPerGame, true}};
    writeStatTable(page, table);
  }
  page.close();
}

void writeLeaderList(htmlWriter& page, const seasonSite& site, const leaderList& list) {
  page.open("table", {{"class", "leaders"}});
  page.open("caption");
  page.text(list.info.title);
  page.text(" (");
  page.element("abbr", list.info.abbreviation, {{"title", list.info.title}});
  page.text(")");
  page.close();
  page.open("thead");
  page.open("tr");
  page.element("th", "Rank", {{"scope", "col"}});
  page.element("th", "Player", {{"scope", "col"}});
  page.element("th", list.info.abbreviation, {{"scope", "col"}});
  page.close();
  page.close();
  page.open("tbody");
  if (list.entries.empty()) {
    page.open("tr");
    page.element("td", emptyListText(list.info), {{"colspan", "3"}, {"class", "none"}});
    page.close();
  }
  for (const leaderEntry& entry : list.entries) {
    page.open("tr");
    page.element("td", std::to_string(entry.rank));
    page.open("th", {{"scope", "row"}});
    std::string href;
    for (const sitePlayer& player : site.players)
      if (player.season.name == entry.name) href = player.page;
    if (href.empty()) {
      page.text(entry.name);
    } else {
      page.element("a", entry.name, {{"href", href}});
    }
    page.close();
    page.element("td", entry.value);
    page.close();
  }
  page.close();
  page.close();
}

void writeLeaders(htmlWriter& page, const seasonSite& site) {
  page.open("section", {{"id", "leaders"}});
  page.element("h2", "Season leaders");
  page.element("p", qualifierRule(site.leaders) + " " + qualifierCounts(site.leaders), {{"class", "qualifiers"}});
  for (bool pitching : {false, true}) {
    page.element("h3", pitching ? "Pitching" : "Batting");
    page.open("div", {{"class", "leader-lists"}});
    for (const leaderList& list : site.leaders.lists)
      if (list.info.pitching == pitching) writeLeaderList(page, site, list);
    page.close();
  }
  page.close();
}

void writePlayers(htmlWriter& page, const seasonSite& site) {
  page.open("section", {{"id", "players"}});
  page.element("h2", "Players");
  if (site.players.empty()) {
    page.element("p", "The roster is empty.");
    page.close();
    return;
  }
  page.open("table", {{"class", "roster"}});
  page.element("caption", "The roster; a name opens the player's season");
  page.open("thead");
  page.open("tr");
  page.element("th", "No.", {{"scope", "col"}});
  page.element("th", "Player", {{"scope", "col"}});
  page.element("th", "Games", {{"scope", "col"}});
  page.close();
  page.close();
  page.open("tbody");
  for (const sitePlayer& player : site.players) {
    page.open("tr");
    page.element("td", std::to_string(player.entry->uniformNumber));
    page.open("th", {{"scope", "row"}});
    page.element("a", player.season.name, {{"href", player.page}});
    page.close();
    page.element("td", std::to_string(player.season.games));
    page.close();
  }
  page.close();
  page.close();
  page.close();
}

}  // namespace

std::string indexPage(const seasonSite& site) {
  htmlWriter page;
  const std::string sport = site.teamType == 1 ? "Softball" : "Baseball";
  const std::string season = sport + " season" + (site.years.empty() ? "" : " " + site.years);
  beginPage(page, {site.teamName + ": " + season, site.teamName});
  page.element("h1", site.teamName);
  page.element("p", season, {{"class", "subtitle"}});
  if (!site.request.coverage.empty()) page.element("p", site.request.coverage, {{"class", "coverage"}});
  writeRecord(page, site);
  writeSchedule(page, site);
  writeSeasonCharts(page, site);
  writeTotals(page, site);
  writeLeaders(page, site);
  writePlayers(page, site);
  endPage(page);
  return page.finish();
}
