// The program's own keys, as the coach presses them, on the in-memory screen
// over the largest season (40 players, 40 games): each benchmark times one
// key from its read to the screen update that shows its result, and counts
// the updates it took.
//
//   openHittingStats: Enter, Hitting Stats: the player list comes up.
//   ratingValuesOK:   OK of Enter Rating Values, the last key before the box
//                     score window (the waiting note, the report, the window).
//   firstScreen:      the application made and its first screen drawn, at
//                     80 x 25 and at 240 x 67 (the terminal's own output is
//                     the first-screen benchmark of process_bench).
//
// Run under callgrind, the marks give instructions per key (make
// instructions does it): valgrind --tool=callgrind --zero-before=benchMarkStart
// --dump-before=benchMarkEnd build/bench/app_bench --benchmark_filter=...
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/appState.h"
#include "app/statApp.h"
#include "benchSeason.h"
#include "kit/platform/memoryScreen.h"

// Called where a measured key is read and where its update is shown; kept
// out of line so that callgrind can start and stop on them.
extern "C" __attribute__((noinline)) void benchMarkStart() { asm volatile(""); }
extern "C" __attribute__((noinline)) void benchMarkEnd() { asm volatile(""); }

namespace {

using Clock = std::chrono::steady_clock;

// The program in the season's directory, with the season's team and its
// first game selected through the menus.
class session {
 public:
  session(int width, int height) : screen_(width, height) {
    if (::getcwd(previous_, sizeof previous_) == nullptr || ::chdir(settledSeason().directory().c_str()) != 0)
      std::abort();
    state_ = std::make_unique<appState>(settledSeason().directory());
    // The box score to the screen alone: the standard options print.
    gameReport box = state_->rptMgr.getGmRpt();
    gameReport::words words = box.values();
    words[0] = 1;
    words[1] = 0;
    box.set(words);
    if (state_->rptMgr.setGmRpt(box) != StoreResult::ok) std::abort();
    app_ = std::make_unique<StatApp>(screen_);
    press({TEvent::key(kbAltT), TEvent::key('s'), TEvent::key(kbEnter), TEvent::key(kbAltG), TEvent::key('s'),
           TEvent::key(kbEnter)});
  }
  ~session() {
    app_.reset();
    state_.reset();
    if (::chdir(previous_) != 0) std::abort();
  }

  // Runs `before`, then times `measured` from its read until the program
  // reads the next event, then runs `after`. Returns the seconds taken and
  // sets `updates` to the screen updates `measured` took.
  double time(const std::vector<TEvent>& before, const TEvent& measured, const std::vector<TEvent>& after,
              int& updates) {
    Clock::time_point start, end;
    for (const TEvent& e : before) screen_.push(e);
    screen_.pushCheck([&] {
      benchMarkStart();
      start = Clock::now();
    });
    screen_.push(measured);
    screen_.pushCheck([&] {
      end = Clock::now();
      benchMarkEnd();
      updates = screen_.updatesSinceEvent();
    });
    press(after);
    return std::chrono::duration<double>(end - start).count();
  }

  // Runs the events, then a quit that hands the loop back.
  void press(const std::vector<TEvent>& events) {
    for (const TEvent& e : events) screen_.push(e);
    screen_.pushCommand(cmQuit);
    app_->run();
  }

 private:
  char previous_[4096];
  TMemoryScreen screen_;
  std::unique_ptr<appState> state_;
  std::unique_ptr<StatApp> app_;
};

void BM_openHittingStats(benchmark::State& state) {
  session s(80, 25);
  int updates = 0;
  for (auto _ : state)
    state.SetIterationTime(s.time({TEvent::key(kbAltE)}, TEvent::key('h'), {TEvent::key(kbEsc)}, updates));
  state.counters["updates"] = updates;
}
BENCHMARK(BM_openHittingStats)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ratingValuesOK(benchmark::State& state) {
  session s(80, 25);
  const TEvent ok = TEvent::command(cmOK);
  // Report, Team Game; OK of the options and of the three column dialogs.
  const std::vector<TEvent> toRating = {TEvent::key(kbAltR), TEvent::key('g'), ok, ok, ok, ok};
  const std::vector<TEvent> closeReport = {TEvent::key(kbAltR), TEvent::key('c')};
  int updates = 0;
  for (auto _ : state) state.SetIterationTime(s.time(toRating, ok, closeReport, updates));
  state.counters["updates"] = updates;
}
BENCHMARK(BM_ratingValuesOK)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_firstScreen(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  char previous[4096];
  if (::getcwd(previous, sizeof previous) == nullptr || ::chdir(settledSeason().directory().c_str()) != 0) std::abort();
  for (auto _ : state) {
    TMemoryScreen screen(width, height);
    appState session(settledSeason().directory());
    StatApp app(screen);
    screen.pushCommand(cmQuit);
    app.run();
    benchmark::DoNotOptimize(screen.cellAt(0, 0));
  }
  if (::chdir(previous) != 0) std::abort();
}
BENCHMARK(BM_firstScreen)->Args({80, 25})->Args({240, 67})->Unit(benchmark::kMicrosecond);

}  // namespace
