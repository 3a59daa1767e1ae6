// What the scorebook screen does for each key, on a real nine-inning game
// (the first game of tests/scoring/data/2020LAN.EVN) with all its plays:
// a play recorded and taken back again (the replay of the whole game, its
// boxes and the record composed from what was typed), and the screen drawn
// whole with the game as it stands. Together they are the CPU a key costs
// apart from the disk; the target is under a millisecond.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "entry/scorebook/scorebookSession.h"
#include "entry/scorebook/scorebookStore.h"
#include "entry/scorebook/scorebookWindow.h"
#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/platform/memoryScreen.h"
#include "records/playerList.h"
#include "scoring/eventText.h"
#include "scoring/typedPlay.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

std::vector<eventRecord> firstGame() {
  std::ifstream in(SCORELOFT_EVENT_FILE, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string all = whole.str();
  const std::size_t next = all.find("\nid,", 1);
  recordError error;
  return readEventText(next == std::string::npos ? all : all.substr(0, next + 1), error);
}

// A play typed for the batter due and taken back: the record composed, the
// game replayed up to it and without it.
void BM_ScorebookPlayAndUndo(benchmark::State& state) {
  std::vector<eventRecord> records = firstGame();
  // The game up to its last play, which is typed again and again.
  while (!records.empty() && records.back().type != recordType::play) records.pop_back();
  const std::string last = records.back().field(4) + " " + records.back().field(5);
  records.pop_back();
  scorebookGame game(records);
  if (game.waiting()) state.SkipWithError(game.waitingReason().c_str());
  for (auto _ : state) {
    const eventRecord play = playRecordFor(game.state(), last, game.priorPitches());
    if (!game.add(play).ok()) state.SkipWithError("the play was refused");
    if (!game.undo()) state.SkipWithError("nothing to undo");
    benchmark::DoNotOptimize(game.state());
  }
}
BENCHMARK(BM_ScorebookPlayAndUndo)->Unit(benchmark::kMicrosecond);

// The whole 80 x 24 screen drawn with the scorebook of the game open.
void BM_ScorebookScreenDrawn(benchmark::State& state) {
  const std::string gameBytes = gameFile::newGameText(scheduleItem("7/23/20", "Giants", locHome, 0), playerList{});
  gameFile image("bench.SLG", gameBytes);
  slTmFile team;
  scorebookStore store(image, team, nullptr);
  MessageSink& silent = currentMessageSink();
  scorebookSession session(store, scorebookGame(firstGame()), side::home, team, "Giants", silent);
  TMemoryScreen screen(80, 24);
  TApplication app(screen);
  auto* window = new TScorebookWindow(app.deskTop->getExtent(), "Scorebook", session, team, silent);
  app.deskTop->insert(window);
  for (auto _ : state) {
    app.redrawScreen();
    benchmark::DoNotOptimize(screen.cellAt(40, 12));
  }
  state.SetLabel("80x24, the scorebook of a whole game, microseconds per repaint and flush");
}
BENCHMARK(BM_ScorebookScreenDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
