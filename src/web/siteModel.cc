#include "web/siteModel.h"

#include <cstdio>
#include <memory>

#include "reports/optionWords.h"
#include "reports/seasonLeadersReport.h"
#include "reports/statFormulas.h"
#include "reports/teamGameReport.h"
#include "reports/yearText.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

namespace {

std::string numbered(const char* stem, std::size_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s-%02zu.html", stem, number);
  return name;
}

}  // namespace

std::string gamePageName(std::size_t number) { return numbered("game", number); }
std::string playerPageName(std::size_t number) { return numbered("player", number); }

bool gatherSite(const slTmFile& team, gameFileMgr& games, const siteRequest& request, seasonSite& site) {
  gameFileMgr::reportScope oneRead(games);
  site = seasonSite{};
  site.request = request;
  site.teamName = team.getTeamName();
  site.inningsPerGame = team.getInnings();
  site.teamType = team.getTeamType();
  const std::vector<scheduleItem>& schedule = games.getScheduleList();
  site.years = makeYrString(schedule);
  site.scheduledGames = schedule.size();
  site.heading = gatherSeasonHeading(team, games);

  std::vector<gameFigures> chosen;
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    if (request.includes && !request.includes(schedule[i])) continue;
    std::shared_ptr<gameFile> file = games.seasonGameAt(i);
    if (!file) return false;
    siteGame game;
    game.number = i + 1;
    game.figures = figuresOf(*file);
    if (gamePlayed(game.figures)) {
      game.page = gamePageName(game.number);
      game.heading = gatherTGHeading(team, *file, games);
      game.players = teamGamePlayers(team, *file, request.boxScore[tgWord::players]);
    }
    if (game.figures.dataEntered) {
      ++site.countedGames;
      for (const playerFigures& player : game.figures.players) addSlots(site.teamTotals, player.stats);
      addSlots(site.opponentTotals, game.figures.opponent);
    }
    chosen.push_back(game.figures);
    site.games.push_back(std::move(game));
  }
  site.teamTotals = withCarriedThirds(site.teamTotals);

  const playerList& roster = team.getPlayerList();
  std::vector<playerSeasonTotals> totals = rosterSeasonTotals(roster, chosen);
  for (std::size_t p = 0; p < roster.size(); ++p) {
    sitePlayer player;
    player.entry = &roster[p];
    player.season = totals[p];
    player.page = playerPageName(p + 1);
    for (std::size_t g = 0; g < site.games.size(); ++g)
      for (const playerFigures& figures : site.games[g].figures.players)
        if (figures.last == player.season.last && figures.first == player.season.first && playedIn(figures.stats))
          player.lines.push_back({g, figures.stats});
    site.players.push_back(std::move(player));
  }
  // The leaders exactly as the Season Leaders report finds them.
  site.leaders = leadersOfSeason(roster, site.inningsPerGame, chosen, request.qualifiers);
  return true;
}
