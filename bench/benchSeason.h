#pragma once
// The largest season for the benchmarks: 40 players and 40 games played out
// plate appearance by plate appearance (seasonGen.h), generated into a
// temporary directory at the first call and removed at exit. The program aborts when it cannot be made.

#include <memory>
#include <string>

#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"
#include "storage/slTmFile.h"

class benchSeason {
 public:
  // `settle`: wait after generating until the game directory keeps the
  // games it reads (a file changed within its settle time is read again at
  // each use), as it does with a real season's older files.
  explicit benchSeason(bool settle);
  ~benchSeason();
  benchSeason(const benchSeason&) = delete;
  benchSeason& operator=(const benchSeason&) = delete;

  const std::string& directory() const { return directory_; }
  std::string teamPath() const;

 private:
  std::string directory_;
};

// The season as just written.
const benchSeason& freshSeason();
// The season once it has settled.
const benchSeason& settledSeason();

// The season's team opened and its game directory, as the program holds
// them.
struct benchTeam {
  explicit benchTeam(const benchSeason& season);
  slTmFile team;
  std::unique_ptr<gameFile> currentGame;
  std::unique_ptr<gameFileMgr> games;
};

// The same, with every game of the schedule listed in date order.
struct benchTeamAllGames : benchTeam {
  explicit benchTeamAllGames(const benchSeason& season);
  schedList allGames;
};
