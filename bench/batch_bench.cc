// The whole batch path of each report in one process, as `scoreloft report`
// runs it: the settings read, the team opened, its game files scanned and
// read, the report formatted. Over the largest season (40 players, 40 games)
// with the saved options left at their defaults (every column on).
//
// Warm: the season's files settled long ago, in the page cache. Fresh: the
// files written a moment ago, so that nothing is kept between two uses even
// within the process (each run is still a new batch run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/batchReport.h"
#include "benchSeason.h"

namespace {

// Runs the batch form in the season's directory; aborts the benchmark when a
// report is refused.
void runReport(benchmark::State& state, const benchSeason& season, const std::vector<std::string>& args) {
  const benchTeam open(season);
  const std::string team = open.team.getTeamName();
  const std::string player = open.team.getPlayerList()[0].getDisplayName();
  std::vector<std::string> words = args;
  for (std::string& w : words) {
    if (w == "TEAM") w = team;
    if (w == "PLAYER") w = player;
  }
  char previous[4096];
  if (::getcwd(previous, sizeof previous) == nullptr || ::chdir(season.directory().c_str()) != 0) {
    state.SkipWithError("cannot enter the season's directory");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (runBatchReport(words, out, err) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
  if (::chdir(previous) != 0) state.SkipWithError("cannot go back");
}

const std::vector<std::string> kRoster = {"roster", "--team", "TEAM"};
const std::vector<std::string> kSchedule = {"schedule", "--team", "TEAM"};
const std::vector<std::string> kGame = {"game", "--team", "TEAM", "--game", "1"};
const std::vector<std::string> kSeasonGames = {"season-games", "--team", "TEAM"};
const std::vector<std::string> kSeasonPlayers = {"season-players", "--team", "TEAM"};
const std::vector<std::string> kPlayerSeason = {"player-season", "--team", "TEAM", "--player", "PLAYER"};

#define BATCH_BENCH(name, args)                                                      \
  void BM_batch_##name(benchmark::State& s) { runReport(s, settledSeason(), args); } \
  BENCHMARK(BM_batch_##name)->Unit(benchmark::kMicrosecond);                         \
  void BM_batch_##name##_fresh(benchmark::State& s) { runReport(s, freshSeason(), args); } \
  BENCHMARK(BM_batch_##name##_fresh)->Unit(benchmark::kMicrosecond);

BATCH_BENCH(roster, kRoster)
BATCH_BENCH(schedule, kSchedule)
BATCH_BENCH(game, kGame)
BATCH_BENCH(seasonGames, kSeasonGames)
BATCH_BENCH(seasonPlayers, kSeasonPlayers)
BATCH_BENCH(playerSeason, kPlayerSeason)

}  // namespace
