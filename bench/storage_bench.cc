// Storage over the largest season: 40 players and 40 games played out
// plate appearance by plate appearance, generated once into a temporary
// directory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchSeason.h"
#include "records/seasonRecord.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

namespace {

// The plain benchmarks below measure repeated calls over one opened team,
// whose game directory may keep the games it has read for its next season
// figures; the FirstCall ones read every game file.

void BM_openTeam(benchmark::State& state) {
  (void)settledSeason();  // generated before the timing starts
  for (auto _ : state) {
    slTmFile team;
    benchmark::DoNotOptimize(team.openTeamFile(settledSeason().teamPath()));
  }
}
BENCHMARK(BM_openTeam)->Unit(benchmark::kMicrosecond);

// Selecting a team as the program does: its file, then its game directory
// (the schedule items of all 40 games read and placed in date order).
void BM_openTeamAndGameDirectory(benchmark::State& state) {
  (void)settledSeason();
  for (auto _ : state) {
    slTmFile team;
    std::unique_ptr<gameFile> currentGame;
    if (team.openTeamFile(settledSeason().teamPath()) != StoreResult::ok) state.SkipWithError("cannot open the team");
    gameFileMgr games(settledSeason().directory(), seasonTeamFileName, team, currentGame);
    benchmark::DoNotOptimize(games.getScheduleList().size());
  }
}
BENCHMARK(BM_openTeamAndGameDirectory)->Unit(benchmark::kMicrosecond);

void BM_getScrRec(benchmark::State& state) {
  benchTeamAllGames open(settledSeason());
  for (auto _ : state) {
    gameScores scores;
    teamTotalsRecord totals;
    winLossRecord record;
    benchmark::DoNotOptimize(open.games->getScrRec(scores, totals, record));
  }
}
BENCHMARK(BM_getScrRec)->Unit(benchmark::kMicrosecond);

void BM_getSnPlStats40Players(benchmark::State& state) {
  benchTeamAllGames open(settledSeason());
  for (auto _ : state) {
    seasonRecordList seasons;
    const playerList& roster = open.team.getPlayerList();
    for (std::size_t i = 0; i < roster.size(); ++i) seasons.emplace_back(roster[i].getDisplayName());
    benchmark::DoNotOptimize(open.games->getSnPlStats(open.allGames, seasons));
  }
}
BENCHMARK(BM_getSnPlStats40Players)->Unit(benchmark::kMicrosecond);

void BM_getPlGSListOnePlayer(benchmark::State& state) {
  benchTeamAllGames open(settledSeason());
  std::string player = open.team.getPlayerList()[17].getDisplayName();
  for (auto _ : state) {
    playerGSList games;
    benchmark::DoNotOptimize(open.games->getPlGSList(player, open.allGames, games));
  }
}
BENCHMARK(BM_getPlGSListOnePlayer)->Unit(benchmark::kMicrosecond);

// The same three as the first call after a team is selected, when every
// game file is read and parsed (a fresh game directory each time; making it
// is not timed).
void BM_getScrRecFirstCall(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<benchTeamAllGames>(settledSeason());
    state.ResumeTiming();
    gameScores scores;
    teamTotalsRecord totals;
    winLossRecord record;
    benchmark::DoNotOptimize(open->games->getScrRec(scores, totals, record));
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_getScrRecFirstCall)->Unit(benchmark::kMicrosecond);

void BM_getSnPlStats40PlayersFirstCall(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<benchTeamAllGames>(settledSeason());
    seasonRecordList seasons;
    const playerList& roster = open->team.getPlayerList();
    for (std::size_t i = 0; i < roster.size(); ++i) seasons.emplace_back(roster[i].getDisplayName());
    state.ResumeTiming();
    benchmark::DoNotOptimize(open->games->getSnPlStats(open->allGames, seasons));
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_getSnPlStats40PlayersFirstCall)->Unit(benchmark::kMicrosecond);

void BM_getPlGSListOnePlayerFirstCall(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<benchTeamAllGames>(settledSeason());
    std::string player = open->team.getPlayerList()[17].getDisplayName();
    state.ResumeTiming();
    playerGSList games;
    benchmark::DoNotOptimize(open->games->getPlGSList(player, open->allGames, games));
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_getPlGSListOnePlayerFirstCall)->Unit(benchmark::kMicrosecond);

// One change of a game: the whole file rewritten safely, flushed to disk.
void BM_writeGameFile(benchmark::State& state) {
  gameFile game(settledSeason().directory() + "/" + seasonGameFileName(1));
  gameScores scores;
  game.getScores(scores);
  for (auto _ : state) {
    scores[scoreIndex::battedFirst] ^= 1;
    if (game.setScores(scores) != StoreResult::ok) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_writeGameFile)->Unit(benchmark::kMicrosecond);

// The same image turned into its bytes, without the disk.
void BM_gameFileText(benchmark::State& state) {
  gameFile game(settledSeason().directory() + "/" + seasonGameFileName(1));
  for (auto _ : state) benchmark::DoNotOptimize(game.fileText());
}
BENCHMARK(BM_gameFileText)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Reading one game file's bytes into the image, without the disk.
void BM_gameFileParse(benchmark::State& state) {
  gameFile game(settledSeason().directory() + "/" + seasonGameFileName(1));
  std::string text = game.fileText();
  for (auto _ : state) game.readFromText(text);
}
BENCHMARK(BM_gameFileParse)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// Opening one game: its file read from disk and parsed.
void BM_gameFileOpen(benchmark::State& state) {
  const std::string path = settledSeason().directory() + "/" + seasonGameFileName(1);
  for (auto _ : state) {
    gameFile game(path);
    benchmark::DoNotOptimize(game.needsRead());
  }
}
BENCHMARK(BM_gameFileOpen)->Unit(benchmark::kMicrosecond);
}  // namespace
