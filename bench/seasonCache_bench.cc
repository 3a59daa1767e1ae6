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
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "records/seasonRecord.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"
#include "storage/seasonCache.h"
#include "storage/slTmFile.h"

namespace {

struct Season {
  Season() {
    char pattern[] = "/tmp/sl-season-cache-bench-XXXXXX";
    if (!mkdtemp(pattern) || makeSeason(pattern) != 0) std::abort();
    directory = pattern;
    std::this_thread::sleep_for(seasonCache::defaultSettleTime + std::chrono::milliseconds(200));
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
    games->getDateOpntStrings(allGames);
  }
  slTmFile team;
  std::unique_ptr<gameFile> currentGame;
  std::unique_ptr<gameFileMgr> games;
  schedList allGames;
};

void seasonReportReads(OpenTeam& open) {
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
  OpenTeam open;
  seasonReportReads(open);
  for (auto _ : state) seasonReportReads(open);
  state.counters["kept"] = static_cast<double>(open.games->cachedGames());
}
BENCHMARK(BM_seasonReportReadsKept)->Unit(benchmark::kMicrosecond);

void BM_seasonReportReadsNothingKept(benchmark::State& state) {
  OpenTeam open;
  ScopedSettleTime never(std::chrono::hours(24 * 365 * 100));
  for (auto _ : state) seasonReportReads(open);
  state.counters["kept"] = static_cast<double>(open.games->cachedGames());
}
BENCHMARK(BM_seasonReportReadsNothingKept)->Unit(benchmark::kMicrosecond);

// A save forgets every kept game; the first report after it reads all 40
// again (the save itself is not timed). The saved file has just changed, so it
// is read again at each use until it settles.
void BM_seasonReportReadsAfterASave(benchmark::State& state) {
  OpenTeam open;
  gameFile game(season().directory + "/" + seasonGameFileName(1));
  gameScores scores;
  game.getScores(scores);
  for (auto _ : state) {
    state.PauseTiming();
    scores[scoreIndex::battedFirst] ^= 1;
    if (game.setScores(scores) != 0) state.SkipWithError("write failed");
    state.ResumeTiming();
    seasonReportReads(open);
  }
}
BENCHMARK(BM_seasonReportReadsAfterASave)->Unit(benchmark::kMicrosecond);

}  // namespace
