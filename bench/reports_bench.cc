// The six reports over the largest season (40 players, 40 games, figures in
// every slot) with every column and section on, including the game file
// reads each report makes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "reports/gameSet.h"
#include "reports/psReport.h"
#include "reports/rosterReport.h"
#include "reports/schedReport.h"
#include "reports/teamGameReport.h"
#include "reports/tsgReport.h"
#include "reports/tspReport.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

namespace {

struct Season {
  Season() {
    char pattern[] = "/tmp/sl-reports-bench-XXXXXX";
    if (!mkdtemp(pattern) || makeSeason(pattern) != 0) std::abort();
    directory = pattern;
  }
  ~Season() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  std::string directory;
};

const Season& season() {
  static Season s;
  return s;
}

struct OpenTeam {
  OpenTeam() {
    if (team.openTeamFile(season().directory + "/" + seasonTeamFileName) != 0) std::abort();
    games = std::make_unique<gameFileMgr>(season().directory, seasonTeamFileName, team, currentGame);
  }
  slTmFile team;
  std::unique_ptr<gameFile> currentGame;
  std::unique_ptr<gameFileMgr> games;
};

// Every word 1 except the set-of-games and players choices (0: all).
template <typename Words>
Words everythingOn() {
  Words words;
  words.fill(1);
  return words;
}

void report(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_rosterReport(benchmark::State& state) {
  OpenTeam open;
  rosterOptions options = everythingOn<rosterOptions>();
  options[3] = 0;
  options[10] = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    writeRosterReport(out, options, open.team, open.games->getScheduleList());
    bytes = out.str().size();
  }
  report(state, bytes);
}
BENCHMARK(BM_rosterReport)->Unit(benchmark::kMicrosecond);

void BM_schedReport(benchmark::State& state) {
  OpenTeam open;
  schedOptions options = everythingOn<schedOptions>();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    writeSchedReport(out, options, open.team, open.games->getScheduleList());
    bytes = out.str().size();
  }
  report(state, bytes);
}
BENCHMARK(BM_schedReport)->Unit(benchmark::kMicrosecond);

void BM_teamGameReport(benchmark::State& state) {
  OpenTeam open;
  tgOptions options = everythingOn<tgOptions>();
  options[3] = 0;
  std::string path = open.games->getDFList().front().path;
  std::size_t bytes = 0;
  for (auto _ : state) {
    gameFile game(path);
    playerRecordList players = teamGamePlayers(game, options[3]);
    std::ostringstream out;
    writeTGReport(out, options, open.team, game, *open.games, players, defaultRatingWeights());
    bytes = out.str().size();
  }
  report(state, bytes);
}
BENCHMARK(BM_teamGameReport)->Unit(benchmark::kMillisecond);

void BM_teamSeasonGamesReport(benchmark::State& state) {
  OpenTeam open;
  tsgOptions options = everythingOn<tsgOptions>();
  options[3] = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    schedList set;
    fillGameSet(*open.games, options[3], set);
    std::ostringstream out;
    writeTSGReport(out, options, open.team, *open.games, set, defaultRatingWeights());
    bytes = out.str().size();
  }
  report(state, bytes);
}
BENCHMARK(BM_teamSeasonGamesReport)->Unit(benchmark::kMillisecond);

void BM_teamSeasonPlayersReport(benchmark::State& state) {
  OpenTeam open;
  tspOptions options = everythingOn<tspOptions>();
  options[3] = 0;
  options[4] = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    schedList set;
    fillGameSet(*open.games, options[3], set);
    playerNameList players;
    open.team.getPlayerNames(players);
    std::ostringstream out;
    writeTSPReport(out, options, open.team, *open.games, set, players, defaultRatingWeights());
    bytes = out.str().size();
  }
  report(state, bytes);
}
BENCHMARK(BM_teamSeasonPlayersReport)->Unit(benchmark::kMillisecond);

void BM_playerSeasonReport(benchmark::State& state) {
  OpenTeam open;
  psOptions options = everythingOn<psOptions>();
  options[3] = 0;
  std::string player = open.team.getPlayerList()[0].getDisplayName();
  std::size_t bytes = 0;
  for (auto _ : state) {
    schedList set;
    fillGameSet(*open.games, options[3], set);
    playerGSList lines;
    open.games->getPlGSList(player, set, lines);
    std::ostringstream out;
    writePSReport(out, options, open.team.getTeamName(), player, lines,
                  seasonFigures{open.team.getInnings(), defaultRatingWeights()});
    bytes = out.str().size();
  }
  report(state, bytes);
}
BENCHMARK(BM_playerSeasonReport)->Unit(benchmark::kMillisecond);

// The same reports with a fresh game directory each time, so that every
// game file is read from disk (the game directory keeps the games it has
// read while their files are unchanged): opening the team and scanning its
// games is included.
void BM_teamGameReportCold(benchmark::State& state) {
  tgOptions options = everythingOn<tgOptions>();
  options[3] = 0;
  for (auto _ : state) {
    OpenTeam open;
    gameFile game(open.games->getDFList().front().path);
    playerRecordList players = teamGamePlayers(game, options[3]);
    std::ostringstream out;
    writeTGReport(out, options, open.team, game, *open.games, players, defaultRatingWeights());
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_teamGameReportCold)->Unit(benchmark::kMillisecond);

void BM_teamSeasonGamesReportCold(benchmark::State& state) {
  tsgOptions options = everythingOn<tsgOptions>();
  options[3] = 0;
  for (auto _ : state) {
    OpenTeam open;
    schedList set;
    fillGameSet(*open.games, options[3], set);
    std::ostringstream out;
    writeTSGReport(out, options, open.team, *open.games, set, defaultRatingWeights());
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_teamSeasonGamesReportCold)->Unit(benchmark::kMillisecond);

void BM_teamSeasonPlayersReportCold(benchmark::State& state) {
  tspOptions options = everythingOn<tspOptions>();
  options[3] = 0;
  options[4] = 0;
  for (auto _ : state) {
    OpenTeam open;
    schedList set;
    fillGameSet(*open.games, options[3], set);
    playerNameList players;
    open.team.getPlayerNames(players);
    std::ostringstream out;
    writeTSPReport(out, options, open.team, *open.games, set, players, defaultRatingWeights());
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_teamSeasonPlayersReportCold)->Unit(benchmark::kMillisecond);

void BM_playerSeasonReportCold(benchmark::State& state) {
  psOptions options = everythingOn<psOptions>();
  options[3] = 0;
  for (auto _ : state) {
    OpenTeam open;
    std::string player = open.team.getPlayerList()[0].getDisplayName();
    schedList set;
    fillGameSet(*open.games, options[3], set);
    playerGSList lines;
    open.games->getPlGSList(player, set, lines);
    std::ostringstream out;
    writePSReport(out, options, open.team.getTeamName(), player, lines,
                  seasonFigures{open.team.getInnings(), defaultRatingWeights()});
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_playerSeasonReportCold)->Unit(benchmark::kMillisecond);

}  // namespace
