#pragma once
// The pages of the season's site, each written whole from the gathered
// season (siteModel.h).

#include <string>

#include "web/siteModel.h"

// index.html: the team, the record, the schedule with each result linked
// to its box score, the charts of the season, the team's totals against
// the opponents', the season leaders and the roster.
std::string indexPage(const seasonSite& site);
// The box score of site.games[game], which has been played.
std::string gamePage(const seasonSite& site, std::size_t game);
// The season and the game-by-game lines of site.players[player].
std::string playerPage(const seasonSite& site, std::size_t player);
