#include "benchSeason.h"

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "seasonGen.h"
#include "storage/seasonCache.h"

benchSeason::benchSeason(bool settle) {
  char pattern[] = "/tmp/sl-bench-XXXXXX";
  if (!mkdtemp(pattern) || makeSeason(pattern) != 0) std::abort();
  directory_ = pattern;
  if (settle)
    std::this_thread::sleep_for(seasonCache::defaultSettleTime + std::chrono::milliseconds(200));
}

benchSeason::~benchSeason() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

std::string benchSeason::teamPath() const { return directory_ + "/" + seasonTeamFileName; }

const benchSeason& freshSeason() {
  static benchSeason season(false);
  return season;
}

const benchSeason& settledSeason() {
  static benchSeason season(true);
  return season;
}

benchTeam::benchTeam(const benchSeason& season) {
  if (team.openTeamFile(season.teamPath()) != StoreResult::ok) std::abort();
  games = std::make_unique<gameFileMgr>(season.directory(), seasonTeamFileName, team, currentGame);
}

benchTeamAllGames::benchTeamAllGames(const benchSeason& season) : benchTeam(season) {
  games->getDateOpntStrings(allGames);
}
