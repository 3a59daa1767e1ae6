// The reads of a season report over the largest season (40 players, 40
// games): the scoreboard, each game's totals, the opponents' totals and all
// 40 players' season lines, as the team season reports make them. Measured
// with the games kept in memory, with nothing kept (every file read and parsed
// at each figure), and right after one game has been saved.
//
// The season is generated once and left to settle first: a game file
// changed within the last few seconds is read again at each use, and a
// real season's files are older than that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "benchSeason.h"
#include "records/seasonRecord.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "storage/seasonCache.h"

namespace {

void seasonReportReads(benchTeamAllGames& open) {
  gameScores scores;
  teamTotalsRecord totals;
  winLossRecord record;
  benchmark::DoNotOptimize(open.games->getScrRec(scores, totals, record));
  for (const std::string& description : open.allGames) {
    std::string opponent;
    statRecord line{};
    benchmark::DoNotOptimize(open.games->getGameTotals(description, opponent, line));
  }
  opntStatRecord opponents{};
  benchmark::DoNotOptimize(open.games->getOpntTotals(open.allGames, opponents));
  seasonRecordList seasons;
  const playerList& roster = open.team.getPlayerList();
  for (std::size_t i = 0; i < roster.size(); ++i) seasons.emplace_back(roster[i].getDisplayName());
  benchmark::DoNotOptimize(open.games->getSnPlStats(open.allGames, seasons));
}

void BM_seasonReportReadsKept(benchmark::State& state) {
  benchTeamAllGames open(settledSeason());
  seasonReportReads(open);
  for (auto _ : state) seasonReportReads(open);
  state.counters["kept"] = static_cast<double>(open.games->cachedGames());
}
BENCHMARK(BM_seasonReportReadsKept)->Unit(benchmark::kMicrosecond);

void BM_seasonReportReadsNothingKept(benchmark::State& state) {
  benchTeamAllGames open(settledSeason());
  ScopedSettleTime never(std::chrono::hours(24 * 365 * 100));
  for (auto _ : state) seasonReportReads(open);
  state.counters["kept"] = static_cast<double>(open.games->cachedGames());
}
BENCHMARK(BM_seasonReportReadsNothingKept)->Unit(benchmark::kMicrosecond);

// A save forgets every kept game; the first report after it reads all 40
// again (the save itself is not timed). The saved file has just changed, so it
// is read again at each use until it settles.
void BM_seasonReportReadsAfterASave(benchmark::State& state) {
  benchTeamAllGames open(settledSeason());
  gameFile game(settledSeason().directory() + "/" + seasonGameFileName(1));
  gameScores scores;
  game.getScores(scores);
  for (auto _ : state) {
    state.PauseTiming();
    scores[scoreIndex::battedFirst] ^= 1;
    if (game.setScores(scores) != StoreResult::ok) state.SkipWithError("write failed");
    state.ResumeTiming();
    seasonReportReads(open);
  }
}
BENCHMARK(BM_seasonReportReadsAfterASave)->Unit(benchmark::kMicrosecond);

}  // namespace
