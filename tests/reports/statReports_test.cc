// The statistic reports over the Eagles' season, compared with texts
// worked out by hand in tests/reports/golden.

#include <gtest/gtest.h>

#include <sstream>

#include "eaglesSeason.h"
#include "goldenText.h"
#include "reports/gameSet.h"
#include "reports/psReport.h"
#include "reports/teamGameReport.h"
#include "reports/tsgReport.h"
#include "reports/tspReport.h"
#include "storage/reportRecords.h"

namespace {

class StatReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    season = new reportFixture;
    buildEaglesSeason(*season);
  }
  static void TearDownTestSuite() {
    delete season;
    season = nullptr;
  }

  // The game of `opponent` on `date` ("Apr  2").
  static std::string gamePath(const std::string& description) {
    for (const gameEntry& entry : season->games->getDFList())
      if (entry.description.rfind(description, 0) == 0) return entry.path;
    return {};
  }

  static std::string teamGame(const tgOptions& options, const std::string& description) {
    gameFile game(gamePath(description));
    playerRecordList players = teamGamePlayers(game, options[3]);
    std::ostringstream out;
    writeTGReport(out, options, season->team, game, *season->games, players,
                  defaultRatingWeights());
    return out.str();
  }

  static std::string teamSeasonGames(const tsgOptions& options) {
    schedList set;
    fillGameSet(*season->games, options[3], set);
    std::ostringstream out;
    writeTSGReport(out, options, season->team, *season->games, set, defaultRatingWeights());
    return out.str();
  }

  static reportFixture* season;
};

reportFixture* StatReports::season = nullptr;

TEST_F(StatReports, TeamGameEverythingOnForTheTwelveInningWalkOff) {
  tgOptions options = gameReport().values();
  EXPECT_EQ(teamGame(options, "Apr  2  Northside Academy"),
            golden("game_northside_all.txt") + golden("key_teamGame_all.txt"));
  EXPECT_TRUE(season->messages.messages().empty());
}

TEST_F(StatReports, TeamGameNarrowSelection) {
  tgOptions options{};
  options[3] = 1;  // the players who played
  for (std::size_t word : {7, 9, 10, 13, 14, 16, 30, 31, 59, 77}) options[word] = 1;
  EXPECT_EQ(teamGame(options, "Mar 14  Central"), golden("game_central_narrow.txt"));
}

TEST_F(StatReports, TeamSeasonGamesEverythingOn) {
  tsgOptions options = TSGReport().values();
  EXPECT_EQ(teamSeasonGames(options), golden("season_heading_all.txt") +
                                          golden("tsg_sections_all.txt") +
                                          golden("key_teamSeason_all.txt"));
}

}  // namespace
