#pragma once
// The charts of the site, made from the season's figures: runs scored and
// allowed game by game and the team's batting average over the season on
// the index page, a player's batting average over the season on his page.

#include <cstddef>

#include "web/htmlWriter.h"
#include "web/siteModel.h"

// Both charts of the index page (nothing before a game has been played).
void writeSeasonCharts(htmlWriter& page, const seasonSite& site);
// The player's average after each game he batted in (nothing before he
// has an at bat).
void writePlayerChart(htmlWriter& page, const seasonSite& site, std::size_t player);
