// Storage over the largest season: 40 players and 40 games with figures in
// every slot, generated once into a temporary directory.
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
#include "storage/slTmFile.h"

namespace {

struct Season {
  Season() {
    char pattern[] = "/tmp/sl-bench-XXXXXX";
    if (!mkdtemp(pattern) || makeSeason(pattern) != 0) std::abort();
    directory = pattern;
    // The game directory keeps a game it read only once its file has stood
    // still for a few seconds; wait that long, so that the repeated-call
    // figures do not depend on how fast the season was written.
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  }
  ~Season() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  std::string teamPath() const { return directory + "/" + seasonTeamFileName; }
  std::string directory;
};

const Season& season() {
  static Season s;
  return s;
}

// The team opened and its game directory, as the program holds them. The
// game directory may keep games it has read for its next season figures, so
// the plain benchmarks below measure repeated calls; the FirstCall ones read
// every game file.
struct OpenTeam {
  OpenTeam() {
    if (team.openTeamFile(season().teamPath()) != 0) std::abort();
    games = std::make_unique<gameFileMgr>(season().directory, seasonTeamFileName, team, currentGame);
    games->getDateOpntStrings(allGames);
  }
  slTmFile team;
  std::unique_ptr<gameFile> currentGame;
  std::unique_ptr<gameFileMgr> games;
  schedList allGames;
};

void BM_openTeam(benchmark::State& state) {
  (void)season();  // generated before the timing starts
  for (auto _ : state) {
    slTmFile team;
    benchmark::DoNotOptimize(team.openTeamFile(season().teamPath()));
  }
}
BENCHMARK(BM_openTeam)->Unit(benchmark::kMicrosecond);

// Selecting a team as the program does: its file, then its game directory
// (the schedule items of all 40 games read and placed in date order).
void BM_openTeamAndGameDirectory(benchmark::State& state) {
  (void)season();
  for (auto _ : state) {
    slTmFile team;
    std::unique_ptr<gameFile> currentGame;
    team.openTeamFile(season().teamPath());
    gameFileMgr games(season().directory, seasonTeamFileName, team, currentGame);
    benchmark::DoNotOptimize(games.getScheduleList().size());
  }
}
BENCHMARK(BM_openTeamAndGameDirectory)->Unit(benchmark::kMicrosecond);

void BM_getScrRec(benchmark::State& state) {
  OpenTeam open;
  for (auto _ : state) {
    gameScores scores;
    teamTotalsRecord totals;
    winLossRecord record;
    benchmark::DoNotOptimize(open.games->getScrRec(scores, totals, record));
  }
}
BENCHMARK(BM_getScrRec)->Unit(benchmark::kMicrosecond);

void BM_getSnPlStats40Players(benchmark::State& state) {
  OpenTeam open;
  for (auto _ : state) {
    seasonRecordList seasons;
    const playerList& roster = open.team.getPlayerList();
    for (std::size_t i = 0; i < roster.size(); ++i) seasons.emplace_back(roster[i].getDisplayName());
    benchmark::DoNotOptimize(open.games->getSnPlStats(open.allGames, seasons));
  }
}
BENCHMARK(BM_getSnPlStats40Players)->Unit(benchmark::kMicrosecond);

void BM_getPlGSListOnePlayer(benchmark::State& state) {
  OpenTeam open;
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
    auto open = std::make_unique<OpenTeam>();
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
    auto open = std::make_unique<OpenTeam>();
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
    auto open = std::make_unique<OpenTeam>();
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
  gameFile game(season().directory + "/" + seasonGameFileName(1));
  gameScores scores;
  game.getScores(scores);
  for (auto _ : state) {
    scores[scoreIndex::battedFirst] ^= 1;
    if (game.setScores(scores) != 0) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_writeGameFile)->Unit(benchmark::kMicrosecond);

// The same image turned into its bytes, without the disk.
void BM_gameFileText(benchmark::State& state) {
  gameFile game(season().directory + "/" + seasonGameFileName(1));
  for (auto _ : state) benchmark::DoNotOptimize(game.fileText());
}
BENCHMARK(BM_gameFileText)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Reading one game file's bytes into the image, without the disk.
void BM_gameFileParse(benchmark::State& state) {
  gameFile game(season().directory + "/" + seasonGameFileName(1));
  std::string text = game.fileText();
  for (auto _ : state) game.readFromText(text);
}
BENCHMARK(BM_gameFileParse)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// Opening one game: its file read from disk and parsed.
void BM_gameFileOpen(benchmark::State& state) {
  const std::string path = season().directory + "/" + seasonGameFileName(1);
  for (auto _ : state) {
    gameFile game(path);
    benchmark::DoNotOptimize(game.needsRead());
  }
}
BENCHMARK(BM_gameFileOpen)->Unit(benchmark::kMicrosecond);
}  // namespace
