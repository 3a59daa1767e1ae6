// Every game the replay's tests score passes the consistency check from
// either side: the figures the replay writes agree with each other as a
// scorekeeper's would.
#include <gtest/gtest.h>

#include "replayCheck.h"
#include "support/scoredGames.h"

namespace {

TEST(ReplayedGames, PassTheConsistencyCheckFromEitherSide) {
  for (const scoredGame& game : scoredGames()) {
    const std::vector<std::string> findings = replayFindings(game.records);
    EXPECT_TRUE(findings.empty()) << game.name << ":\n  " << testing::PrintToString(findings);
  }
}

}  // namespace
