#pragma once
// What the season's web site shows, gathered once from the team, its game
// directory and the report settings: every game of the chosen set with its
// box score, every roster player's season and game lines, the record, the
// team's and the opponents' totals, and the season leaders. The pages are
// written from this alone.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/playerRecordList.h"
#include "reports/gameFigures.h"
#include "reports/rating.h"
#include "reports/rosterSeason.h"
#include "reports/seasonHeading.h"
#include "reports/seasonLeaders.h"
#include "reports/tgHeading.h"
#include "storage/reportRecords.h"

class gameFileMgr;
class slTmFile;

// What the caller chooses: the games (all of them when `includes` is
// empty, and then `coverage` is empty too; else a sentence saying which),
// the leaders' qualifiers, and the report options whose columns the pages
// show (the game pages those of the box score, the player pages those of
// the player season report) with the rating weights of the Rtg column.
struct siteRequest {
  std::function<bool(const scheduleItem&)> includes;
  std::string coverage;
  leaderQualifiers qualifiers;
  gameReport::words boxScore = gameReport().values();
  PSReport::words playerSeason = PSReport().values();
  ratingWeights weights{};
};

struct siteGame {
  std::size_t number = 0;  // its place in the schedule, from 1
  gameFigures figures;
  std::string page;  // "game-03.html"; empty for a game not played yet
  // The box score of a played game: its heading and the players it lists.
  teamGameHeading heading;
  playerRecordList players;
};

struct sitePlayer {
  const playerNmGr* entry = nullptr;  // the roster's entry
  playerSeasonTotals season;
  std::string page;  // "player-07.html"
  // The games of the set he played in: indexes into seasonSite::games
  // and his figures there.
  struct gameLine {
    std::size_t game;
    statRecord stats{};
  };
  std::vector<gameLine> lines;
};

struct seasonSite {
  std::string teamName;
  std::uint16_t inningsPerGame = 0;
  std::uint16_t teamType = 0;  // 0 baseball, 1 softball
  std::string years;           // "2025-2026"
  std::size_t scheduledGames = 0;
  seasonHeadingData heading;        // the record and scoreboard over every game
  std::vector<siteGame> games;      // the games of the set, in schedule order
  std::vector<sitePlayer> players;  // roster order
  seasonLeaders leaders;
  // The team's figures (thirds carried) and the opponents' over the games
  // of the set that have figures, and how many those are.
  statRecord teamTotals{};
  opntStatRecord opponentTotals{};
  unsigned countedGames = 0;
  siteRequest request;
};

// Gathers the site for `team`. False when a game file could not be read
// (its message has been shown through the message sink).
bool gatherSite(const slTmFile& team, gameFileMgr& games, const siteRequest& request, seasonSite& site);

// The file names of the pages.
std::string gamePageName(std::size_t number);
std::string playerPageName(std::size_t number);
