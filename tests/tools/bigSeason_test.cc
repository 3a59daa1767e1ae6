// The largest season (make demo-big and the benchmarks) reads like a real
// one: 40 players who all play, 40 games that agree with themselves so that
// the consistency check finds nothing, and the same files every time.
#include "seasonGen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <sstream>

#include "batch/batchCheck.h"
#include "records/validDate.h"
#include "reports/gameFigures.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/seasonCache.h"
#include "storage/slTmFile.h"
#include "support/scratchDir.h"

namespace {

class BigSeasonTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(makeSeason(dir.path()), 0); }
  ScratchDir dir;
};

TEST_F(BigSeasonTest, TheCheckFindsNothing) {
  ScopedWorkingDir here(dir.path());
  std::ostringstream out, err;
  EXPECT_EQ(runBatchCheck({"--team", "Lakeside Loons"}, out, err), 0) << out.str() << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
}

TEST_F(BigSeasonTest, FortyPlayersWhoAllPlayAndFortyGamesOnRealDates) {
  slTmFile team;
  ASSERT_EQ(team.openTeamFile(dir.file(seasonTeamFileName)), StoreResult::ok);
  const playerList& roster = team.getPlayerList();
  ASSERT_EQ(roster.size(), 40u);
  std::set<std::string> played, dates;
  int extraInnings = 0, ties = 0;
  for (int g = 1; g <= bigSeasonGames; ++g) {
    SCOPED_TRACE("game " + std::to_string(g));
    gameFile game(dir.file(seasonGameFileName(g)));
    ASSERT_EQ(game.needsRead(), 0);
    gameScores s;
    game.getScores(s);
    EXPECT_GE(s[scoreIndex::innings], 7);
    extraInnings += s[scoreIndex::innings] > 7;
    ties += s[scoreIndex::teamScore] == s[scoreIndex::opntScore];
    playerRecordList* records = game.getPlayerRecList();
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 40u);
    for (std::size_t i = 0; i < records->size(); ++i)
      if ((*records)[i].played()) played.insert((*records)[i].getName().getDisplayName());
    const scheduleItem& item = game.getSchedItem();
    const std::string date = std::to_string(item.getMonth()) + "/" + std::to_string(item.getDay()) + "/26";
    int month = 0, day = 0, year = 0;
    EXPECT_NE(validDate(date, month, day, year), 0) << date;
    dates.insert(date);
  }
  EXPECT_EQ(played.size(), 40u);
  EXPECT_EQ(dates.size(), 40u);
  EXPECT_EQ(extraInnings, 3);  // two decided in extra innings, and the tie
  EXPECT_EQ(ties, 1);
  for (std::size_t i = 0; i < roster.size(); ++i) EXPECT_EQ(roster[i].dataEntered, 1) << i;
}

// The command-line forms over the season hold one game at a time; the
// program keeps the games it has read for the reports that follow.
TEST_F(BigSeasonTest, AWalkThatLetsGoHoldsOneGameAtATime) {
  ScopedSettleTime keepAtOnce(std::chrono::nanoseconds(0));
  slTmFile team;
  ASSERT_EQ(team.openTeamFile(dir.file(seasonTeamFileName)), StoreResult::ok);
  std::unique_ptr<gameFile> current;
  for (seasonHold hold : {seasonHold::letGo, seasonHold::keep}) {
    gameFileMgr games(dir.path(), seasonTeamFileName, team, current, gameScan::scheduleLines);
    std::size_t most = 0, seen = 0;
    ASSERT_TRUE(forEachSeasonGame(games, hold, [&](gameFigures&& game) {
      ++seen;
      most = std::max(most, games.cachedGames());
      EXPECT_EQ(game.players.size(), 40u);
    }));
    EXPECT_EQ(seen, 40u);
    if (hold == seasonHold::letGo) {
      EXPECT_EQ(most, 0u);
      EXPECT_EQ(games.cachedGames(), 0u);
    } else {
      EXPECT_EQ(games.cachedGames(), 40u);
    }
  }
}

TEST_F(BigSeasonTest, IsTheSameEveryTime) {
  ScratchDir again;
  ASSERT_EQ(makeSeason(again.path()), 0);
  EXPECT_EQ(readBytes(again.file(seasonTeamFileName)), readBytes(dir.file(seasonTeamFileName)));
  for (int g = 1; g <= bigSeasonGames; ++g)
    EXPECT_EQ(readBytes(again.file(seasonGameFileName(g))), readBytes(dir.file(seasonGameFileName(g)))) << g;
}

}  // namespace
