// game-NN.html: the box score of one game.
#include <algorithm>

#include "reports/columnLayout.h"
#include "reports/optionWords.h"
#include "reports/statFormulas.h"
#include "web/pageFrame.h"
#include "web/pages.h"
#include "web/siteWords.h"
#include "web/statTableHtml.h"

namespace {

// "Conference game, at home" as the box score's heading says it.
std::string gameKind(const scheduleItem& item) {
  const std::string where = item.getLocation() == locHome   ? "at home"
                            : item.getLocation() == locAway ? "away"
                                                            : "at a neutral site";
  return gameTypeWord(item) + " game, " + where;
}

std::string resultSentence(const siteGame& game) {
  const std::string letter = resultLetter(game.figures);
  const std::string word = letter == "W" ? "Won" : letter == "L" ? "Lost" : "Tied";
  // A page is made only for a game played: its innings are known.
  return word + " " + scoreText(game.figures) + " in " + std::to_string(game.figures.scores[scoreIndex::innings]) +
         " innings";
}

void writeLineScore(htmlWriter& page, const siteGame& game) {
  const gameLineScore& score = game.heading.lineScore;
  const unsigned innings = std::min<unsigned>(score.scores[scoreIndex::innings], 18);
  page.open("div", {{"class", "scroll"}});
  page.open("table", {{"class", "linescore"}});
  page.element("caption", "Line score");
  page.open("thead");
  page.open("tr");
  page.element("th", "", {{"scope", "col"}});
  for (unsigned k = 1; k <= innings; ++k) page.element("th", std::to_string(k), {{"scope", "col"}});
  page.open("th", {{"scope", "col"}, {"class", "total"}});
  page.element("abbr", "R", {{"title", "Runs"}});
  page.close();
  page.open("th", {{"scope", "col"}});
  page.element("abbr", "H", {{"title", "Hits"}});
  page.close();
  page.open("th", {{"scope", "col"}});
  page.element("abbr", "E", {{"title", "Errors"}});
  page.close();
  page.close();
  page.close();
  page.open("tbody");
  const bool teamFirst = score.scores[scoreIndex::battedFirst] == 1;
  for (bool team : {teamFirst, !teamFirst}) {
    page.open("tr");
    page.element("th", team ? score.teamName : score.opponentName, {{"scope", "row"}});
    const std::size_t first = team ? scoreIndex::teamInning1 : scoreIndex::opntInning1;
    for (unsigned k = 1; k <= innings; ++k)
      page.element("td", didNotBat(score, team, k) ? "X" : std::to_string(score.scores[first + k - 1]));
    page.element("td", std::to_string(score.scores[team ? scoreIndex::teamScore : scoreIndex::opntScore]),
                 {{"class", "total"}});
    page.element("td", std::to_string(team ? score.teamHits : score.opntHits));
    page.element("td", std::to_string(team ? score.teamErrors : score.opntErrors));
    page.close();
  }
  page.close();
  page.close();
  page.close();
}

// One table of the box score, with the players, the team totals and the
// opponent's line its options ask for.
void writeBoxTable(htmlWriter& page, const seasonSite& site, const siteGame& game, statSection section) {
  const gameReport::words& options = site.request.boxScore;
  statTableSpec table;
  table.caption = std::string(sectionTitle(section));
  table.labelHeading = "Player";
  table.section = section;
  table.wording = keyWording::teamGame;
  table.columns = tickedColumnsOf(section, columnWordsOf(options, statReport::teamGame, section));
  if (table.columns.empty()) return;
  lineStyle style;
  style.innings = inningsForm::teamGame;
  style.inningsPerGame = site.inningsPerGame;
  style.weights = &site.request.weights;
  statRecord totals{};
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    const playerRecord& record = game.players[i];
    addSlots(totals, record.getStats());
    if (section == statSection::pitching && !playerPitched(record.getStats())) continue;
    std::string href;
    for (const sitePlayer& player : site.players)
      if (player.entry->sameNames(record.getName())) href = player.page;
    table.rows.push_back({record.getName().getDisplayName(), href, record.getStats(), style, false});
  }
  if (options[tgWord::teamTotals] != 0)
    table.rows.push_back({site.teamName, "", withCarriedThirds(totals), style, true});
  if (options[tgWord::opponentLine] != 0) {
    lineStyle opponent = style;
    opponent.opponent = true;
    table.rows.push_back(
        {game.figures.item.getOpponent(), "", opponentAsPlayer(game.figures.opponent), opponent, true});
  }
  writeStatTable(page, table);
}

// Newspaper notes: who had the extra-base hits, the steals and the errors.
void writeNotes(htmlWriter& page, const siteGame& game) {
  struct note {
    const char* label;
    std::size_t slot;
    std::size_t also;  // a second slot added in (errors), or the same slot
  };
  const note notes[] = {{"2B", statSlot::doubles, statSlot::doubles},
                        {"3B", statSlot::triples, statSlot::triples},
                        {"HR", statSlot::homeRuns, statSlot::homeRuns},
                        {"SB", statSlot::stolenBases, statSlot::stolenBases},
                        {"E", statSlot::fieldingErrors, statSlot::throwingErrors}};
  page.open("section", {{"class", "notes"}});
  page.element("h2", "Notes");
  page.element("p", gameKind(game.figures.item) +
                        ". Team record for the season: " + std::to_string(game.heading.seasonWins) + "-" +
                        std::to_string(game.heading.seasonLosses) + ".");
  page.open("dl");
  bool any = false;
  for (const note& n : notes) {
    std::string who;
    for (std::size_t i = 0; i < game.players.size(); ++i) {
      const statRecord& s = game.players[i].getStats();
      const unsigned count = s[n.slot] + (n.also != n.slot ? s[n.also] : 0u);
      if (count == 0) continue;
      who += (who.empty() ? "" : "; ") + game.players[i].getName().getDisplayName() +
             (count > 1 ? " " + std::to_string(count) : "");
    }
    if (who.empty()) continue;
    any = true;
    page.element("dt", n.label);
    page.element("dd", who);
  }
  page.close();
  if (!any) page.element("p", "No extra-base hits, stolen bases or errors for the team.");
  page.close();
}

}  // namespace

std::string gamePage(const seasonSite& site, std::size_t index) {
  const siteGame& game = site.games[index];
  const scheduleItem& item = game.figures.item;
  htmlWriter page;
  const std::string title = site.teamName + " vs. " + item.getOpponent() + ", " + item.getLDateStr();
  beginPage(page, {title, site.teamName});
  page.element("h1", site.teamName + " vs. " + item.getOpponent());
  page.element("p", item.getLDateStr() + ". " + resultSentence(game) + ".", {{"class", "subtitle"}});
  page.open("nav", {{"class", "games"}, {"aria-label", "Other games"}});
  for (std::size_t i = index; i-- > 0;)
    if (!site.games[i].page.empty()) {
      page.element("a", "Previous game", {{"href", site.games[i].page}, {"rel", "prev"}});
      break;
    }
  page.element("a", "Season", {{"href", "index.html"}});
  for (std::size_t i = index + 1; i < site.games.size(); ++i)
    if (!site.games[i].page.empty()) {
      page.element("a", "Next game", {{"href", site.games[i].page}, {"rel", "next"}});
      break;
    }
  page.close();
  writeLineScore(page, game);
  const gameReport::words& options = site.request.boxScore;
  for (statSection section : {statSection::hitting, statSection::fielding, statSection::pitching})
    if (includesSection(options, statReport::teamGame, section)) writeBoxTable(page, site, game, section);
  writeNotes(page, game);
  endPage(page);
  return page.finish();
}
