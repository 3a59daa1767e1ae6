#include "reports/rosterSeason.h"

#include <algorithm>

#include "reports/statFormulas.h"

bool playedIn(const statRecord& stats) {
  return std::any_of(stats.begin(), stats.end(), [](std::uint16_t n) { return n != 0; });
}

bool gamePlayed(const gameFigures& game) { return game.scores[scoreIndex::innings] != 0; }

unsigned teamGamesPlayed(const std::vector<gameFigures>& games) {
  return static_cast<unsigned>(std::count_if(games.begin(), games.end(), gamePlayed));
}

std::vector<playerSeasonTotals> noSeasonTotals(const playerList& roster) {
  std::vector<playerSeasonTotals> season;
  season.reserve(roster.size());
  for (std::size_t p = 0; p < roster.size(); ++p) {
    const playerNmGr& entry = roster[p];
    season.push_back({entry.getLastName(), entry.getFirstName(), entry.getDisplayName(), {}, 0});
  }
  return season;
}

void addToSeasonTotals(std::vector<playerSeasonTotals>& season, const gameFigures& game) {
  for (playerSeasonTotals& totals : season)
    for (const playerFigures& figures : game.players)
      if (figures.last == totals.last && figures.first == totals.first && playedIn(figures.stats)) {
        addSlots(totals.sums, figures.stats);
        ++totals.games;
      }
}

std::vector<playerSeasonTotals> rosterSeasonTotals(const playerList& roster, const std::vector<gameFigures>& games) {
  std::vector<playerSeasonTotals> season = noSeasonTotals(roster);
  for (const gameFigures& game : games) addToSeasonTotals(season, game);
  return season;
}
