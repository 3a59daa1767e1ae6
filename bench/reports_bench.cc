// The six reports over the largest season (40 players, 40 games, see
// seasonGen.h) with every column and section on, including the game file
// reads each report makes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "benchSeason.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/psReport.h"
#include "reports/rosterReport.h"
#include "reports/schedReport.h"
#include "reports/teamGameReport.h"
#include "reports/tsgReport.h"
#include "reports/tspReport.h"

namespace {

// Every word 1 except the set-of-games and players choices (0: all).
template <typename Words>
Words everythingOn() {
  Words words;
  words.fill(1);
  return words;
}

tgOptions tgBenchOptions() {
  tgOptions options = everythingOn<tgOptions>();
  options[3] = 0;
  return options;
}

tsgOptions tsgBenchOptions() {
  tsgOptions options = everythingOn<tsgOptions>();
  options[3] = 0;
  return options;
}

tspOptions tspBenchOptions() {
  tspOptions options = everythingOn<tspOptions>();
  options[3] = 0;
  options[4] = 0;
  return options;
}

psOptions psBenchOptions() {
  psOptions options = everythingOn<psOptions>();
  options[3] = 0;
  return options;
}

// Each report as the program makes it, from the opened team to its text;
// each returns the report's size in bytes.

std::size_t teamGameReport(benchTeam& open, const tgOptions& options,
                           const std::string& gamePath) {
  gameFile game(gamePath);
  playerRecordList players = teamGamePlayers(open.team, game, options[tgWord::players]);
  std::ostringstream out;
  writeTGReport(out, options, open.team, game, *open.games, players, defaultRatingWeights());
  return out.str().size();
}

std::size_t teamSeasonGamesReport(benchTeam& open, const tsgOptions& options) {
  schedList set;
  fillGameSet(*open.games, options[3], set);
  std::ostringstream out;
  writeTSGReport(out, options, open.team, *open.games, set, defaultRatingWeights());
  return out.str().size();
}

std::size_t teamSeasonPlayersReport(benchTeam& open, const tspOptions& options) {
  schedList set;
  fillGameSet(*open.games, options[3], set);
  playerNameList players;
  open.team.getPlayerNames(players);
  std::ostringstream out;
  writeTSPReport(out, options, open.team, *open.games, set, players, defaultRatingWeights());
  return out.str().size();
}

std::size_t playerSeasonReport(benchTeam& open, const psOptions& options,
                               const std::string& player) {
  schedList set;
  fillGameSet(*open.games, options[3], set);
  playerGSList lines;
  open.games->getPlGSList(player, set, lines);
  std::ostringstream out;
  writePSReport(out, options, open.team.getTeamName(), player, lines,
                seasonFigures{open.team.getInnings(), defaultRatingWeights()});
  return out.str().size();
}

std::string firstPlayer(const benchTeam& open) {
  return open.team.getPlayerList()[0].getDisplayName();
}

void report(benchmark::State& state, std::size_t bytes) {
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_rosterReport(benchmark::State& state) {
  benchTeam open(freshSeason());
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
  benchTeam open(freshSeason());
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
  benchTeam open(settledSeason());
  tgOptions options = tgBenchOptions();
  std::string path = open.games->getDFList().front().path;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = teamGameReport(open, options, path);
  report(state, bytes);
}
BENCHMARK(BM_teamGameReport)->Unit(benchmark::kMillisecond);

void BM_teamSeasonGamesReport(benchmark::State& state) {
  benchTeam open(settledSeason());
  tsgOptions options = tsgBenchOptions();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = teamSeasonGamesReport(open, options);
  report(state, bytes);
}
BENCHMARK(BM_teamSeasonGamesReport)->Unit(benchmark::kMillisecond);

void BM_teamSeasonPlayersReport(benchmark::State& state) {
  benchTeam open(settledSeason());
  tspOptions options = tspBenchOptions();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = teamSeasonPlayersReport(open, options);
  report(state, bytes);
}
BENCHMARK(BM_teamSeasonPlayersReport)->Unit(benchmark::kMillisecond);

void BM_playerSeasonReport(benchmark::State& state) {
  benchTeam open(settledSeason());
  psOptions options = psBenchOptions();
  std::string player = firstPlayer(open);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = playerSeasonReport(open, options, player);
  report(state, bytes);
}
BENCHMARK(BM_playerSeasonReport)->Unit(benchmark::kMillisecond);

// The reports above run over a settled season, as a coach's older game
// files are: the game directory keeps the games it has read. The same
// reports with a fresh game directory each time are the first report after
// the team is selected: every game file is read from disk once, and opening
// the team and scanning its games is included. (Games saved moments ago are
// read at each use; seasonCache_bench shows that case.)
void BM_teamGameReportCold(benchmark::State& state) {
  tgOptions options = tgBenchOptions();
  for (auto _ : state) {
    benchTeam open(settledSeason());
    benchmark::DoNotOptimize(
        teamGameReport(open, options, open.games->getDFList().front().path));
  }
}
BENCHMARK(BM_teamGameReportCold)->Unit(benchmark::kMillisecond);

void BM_teamSeasonGamesReportCold(benchmark::State& state) {
  tsgOptions options = tsgBenchOptions();
  for (auto _ : state) {
    benchTeam open(settledSeason());
    benchmark::DoNotOptimize(teamSeasonGamesReport(open, options));
  }
}
BENCHMARK(BM_teamSeasonGamesReportCold)->Unit(benchmark::kMillisecond);

void BM_teamSeasonPlayersReportCold(benchmark::State& state) {
  tspOptions options = tspBenchOptions();
  for (auto _ : state) {
    benchTeam open(settledSeason());
    benchmark::DoNotOptimize(teamSeasonPlayersReport(open, options));
  }
}
BENCHMARK(BM_teamSeasonPlayersReportCold)->Unit(benchmark::kMillisecond);

void BM_playerSeasonReportCold(benchmark::State& state) {
  psOptions options = psBenchOptions();
  for (auto _ : state) {
    benchTeam open(settledSeason());
    benchmark::DoNotOptimize(playerSeasonReport(open, options, firstPlayer(open)));
  }
}
BENCHMARK(BM_playerSeasonReportCold)->Unit(benchmark::kMillisecond);

}  // namespace
