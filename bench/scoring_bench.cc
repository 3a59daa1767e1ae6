// Replaying a real nine-inning game (the Giants at the Dodgers, 23 July
// 2020, the first game of tests/scoring/data/2020LAN.EVN): from its records
// already read, which is what the scorebook screen does after every play,
// and from its text, as an import reads it; and the scorebook screen's undo
// of its last play, which replays all the others and their scorebook boxes.
// The replay's target is under 50 microseconds a game, the undo's too.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "scoring/eventText.h"
#include "scoring/gameBox.h"
#include "scoring/replay.h"
#include "scoring/scorebookGame.h"

namespace {

// The game's text: the first game of the real season's home file.
const std::string& gameText() {
  static const std::string text = [] {
    std::ifstream in(SCORELOFT_EVENT_FILE, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string all = whole.str();
    const std::size_t next = all.find("\nid,", 1);
    return next == std::string::npos ? all : all.substr(0, next + 1);
  }();
  return text;
}

std::vector<eventRecord> gameRecords() {
  recordError error;
  return readEventText(gameText(), error);
}

void BM_ReplayGame(benchmark::State& state) {
  const std::vector<eventRecord> records = gameRecords();
  for (auto _ : state) {
    replayResult result = replayGame(records);
    benchmark::DoNotOptimize(result);
    if (!result.ok()) state.SkipWithError(result.refusal.c_str());
  }
}
BENCHMARK(BM_ReplayGame)->Unit(benchmark::kMicrosecond);

void BM_ReplayGameAndBox(benchmark::State& state) {
  const std::vector<eventRecord> records = gameRecords();
  for (auto _ : state) {
    gameBox box = boxScore(replayGame(records).state);
    benchmark::DoNotOptimize(box);
  }
}
BENCHMARK(BM_ReplayGameAndBox)->Unit(benchmark::kMicrosecond);

void BM_ReadAndReplayGame(benchmark::State& state) {
  for (auto _ : state) {
    recordError error;
    std::vector<eventRecord> records = readEventText(gameText(), error);
    replayResult result = replayGame(records);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ReadAndReplayGame)->Unit(benchmark::kMicrosecond);

// Undo of the last play of the whole game, then redo (one record applied,
// so that every undo replays the game whole).
void BM_ScorebookUndo(benchmark::State& state) {
  scorebookGame game(gameRecords());
  if (game.waiting()) state.SkipWithError(game.waitingReason().c_str());
  for (auto _ : state) {
    if (!game.undo()) state.SkipWithError("nothing to undo");
    benchmark::DoNotOptimize(game.state());
    if (!game.redo().ok()) state.SkipWithError("the redo was refused");
  }
}
BENCHMARK(BM_ScorebookUndo)->Unit(benchmark::kMicrosecond);

}  // namespace
