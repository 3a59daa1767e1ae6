// The scorebook on real games: every game of the real season's event files
// (tests/scoring/data, or those under $SCORELOFT_SOURCE_DIR) opens in a
// scorebook without a record waiting to be mended, stands where the replay
// leaves it, has a box for every time at bat, and comes back to the same
// state after its last play is taken back and put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scoring/eventText.h"
#include "scoring/playNotation.h"
#include "scoring/replay.h"
#include "scoring/scorebookGame.h"

namespace {

namespace fs = std::filesystem;

fs::path sourceDir() {
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  return dir != nullptr ? dir : SCORELOFT_SOURCE_DIR;
}

TEST(ScorebookSeason, EveryRealGameOpensWhereItsReplayLeavesIt) {
  const fs::path folder = sourceDir() / "tests/scoring/data";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no event files in " << folder;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension().string().rfind(".EV", 0) == 0) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> findings;
  std::size_t games = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    recordError error;
    const std::vector<eventRecord> records = readEventText(text.str(), error);
    for (std::span<const eventRecord> game : splitGames(records)) {
      ++games;
      const std::vector<eventRecord> own(game.begin(), game.end());
      const std::string where = file.filename().string() + " " + own.front().field(0);
      const replayResult replayed = replayGame(own);
      if (!replayed.ok()) continue;  // the replay's own proof says why
      scorebookGame scored(own);
      if (scored.waiting()) {
        findings.push_back(where + ": waits at " + formatRecord(scored.waitingRecord()) + ": " +
                           scored.waitingReason());
        continue;
      }
      if (!(scored.state() == replayed.state)) findings.push_back(where + ": the state differs from the replay's");
      std::size_t appearances = 0;
      for (const eventRecord& record : own) {
        if (record.type != recordType::play) continue;
        const notation::parsedEvent parsed = notation::parseEvent(record.field(5));
        if (parsed.ok() && parsed.event.endsAppearance()) ++appearances;
      }
      if (scored.boxes().size() != appearances)
        findings.push_back(where + ": " + std::to_string(scored.boxes().size()) + " boxes for " +
                           std::to_string(appearances) + " times at bat");
      if (scored.canUndo() && (!scored.undo() || !scored.redo().ok() || !(scored.state() == replayed.state)))
        findings.push_back(where + ": the last record taken back and put back leaves another state");
    }
  }
  EXPECT_GT(games, 0u);
  EXPECT_EQ(findings, std::vector<std::string>{});
}

}  // namespace
