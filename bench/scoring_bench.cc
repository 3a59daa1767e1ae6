// Replaying a real nine-inning game (the Giants at the Dodgers, 23 July
// 2020: 180 records, 95 of them plays): from its records already read, which is
// what the scorebook screen does after every play, and from its text, as an
// import reads it. The replay's target is under 50 microseconds a game.
#include <benchmark/benchmark.h>

#include "scoring/eventText.h"
#include "scoring/gameBox.h"
#include "scoring/replay.h"
#include "support/openingDay2020.h"

namespace {

std::vector<eventRecord> gameRecords() {
  recordError error;
  return readEventText(kOpeningDay2020, error);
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
    std::vector<eventRecord> records = readEventText(kOpeningDay2020, error);
    replayResult result = replayGame(records);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ReadAndReplayGame)->Unit(benchmark::kMicrosecond);

}  // namespace
