// The statistic reports over the Eagles' season, compared with texts
// worked out by hand in tests/reports/golden.

#include <gtest/gtest.h>

#include <sstream>

#include "eaglesSeasonSuite.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/psReport.h"
#include "reports/teamGameReport.h"
#include "reports/tsgReport.h"
#include "reports/tspReport.h"
#include "storage/reportRecords.h"
#include "support/goldenText.h"

namespace {

class StatReports : public EaglesSeasonSuite {
 protected:
  // The game of `opponent` on `date` ("Apr  2").
  static std::string gamePath(const std::string& description) {
    for (const gameEntry& entry : season->games->getDFList())
      if (entry.description.rfind(description, 0) == 0) return entry.path;
    return {};
  }

  static std::string teamGame(const tgOptions& options, const std::string& description) {
    gameFile game(gamePath(description));
    playerRecordList players = teamGamePlayers(season->team, game, options[tgWord::players]);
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

  static std::string teamSeasonPlayers(const tspOptions& options, const playerNameList& players) {
    schedList set;
    fillGameSet(*season->games, options[3], set);
    std::ostringstream out;
    writeTSPReport(out, options, season->team, *season->games, set, players,
                   defaultRatingWeights());
    return out.str();
  }

  static std::string playerSeason(const psOptions& options, const std::string& player) {
    schedList set;
    fillGameSet(*season->games, options[3], set);
    playerGSList lines;
    season->games->getPlGSList(player, set, lines);
    std::ostringstream out;
    writePSReport(out, options, season->team.getTeamName(), player, lines,
                  seasonFigures{season->team.getInnings(), defaultRatingWeights()});
    return out.str();
  }

  static playerNameList allPlayers() {
    playerNameList names;
    season->team.getPlayerNames(names);
    return names;
  }
};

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

TEST_F(StatReports, TheCallersStreamSettingsChangeNothing) {
  schedList set;
  fillGameSet(*season->games, 0, set);
  std::ostringstream out;
  out.setf(std::ios::fixed | std::ios::showpoint | std::ios::left);
  out.precision(1);
  out.fill('#');
  out.width(9);
  writeTSGReport(out, TSGReport().values(), season->team, *season->games, set,
                 defaultRatingWeights());
  EXPECT_EQ(out.str(), golden("season_heading_all.txt") + golden("tsg_sections_all.txt") +
                           golden("key_teamSeason_all.txt"));
  EXPECT_EQ(out.precision(), 1);
}

TEST_F(StatReports, TeamSeasonGamesConferenceGamesNarrow) {
  tsgOptions options{};
  options[3] = 1;
  for (std::size_t word : {4, 6, 14, 16, 32, 77, 80}) options[word] = 1;
  EXPECT_EQ(teamSeasonGames(options), golden("tsg_narrow.txt"));
}

TEST_F(StatReports, TeamSeasonPlayersEverythingOn) {
  // Team Averages and Opponent Avgs alike divide by the four games of the
  // five of the set that were played (have figures): as the season games
  // report does, a game still to be played counts for nothing.
  tspOptions options = TSReport().values();
  EXPECT_EQ(teamSeasonPlayers(options, allPlayers()),
            golden("season_heading_all.txt") + golden("tsp_sections_all.txt") +
                golden("key_teamSeason_all.txt"));
}

TEST_F(StatReports, TeamSeasonPlayersTwoPlayersConferenceGames) {
  tspOptions options{};
  options[3] = 1;
  options[4] = 1;
  for (std::size_t word : {6, 15, 16, 18, 32, 44, 78, 79}) options[word] = 1;
  EXPECT_EQ(teamSeasonPlayers(options, {"Adams, Zed", "Cole, Ann"}), golden("tsp_narrow.txt"));
}

TEST_F(StatReports, PlayerSeasonEverythingOn) {
  EXPECT_EQ(playerSeason(PSReport().values(), "Baker, Tom"),
            golden("ps_baker_all.txt") + golden("key_teamGame_all.txt"));
}

TEST_F(StatReports, PlayerSeasonOfACatcherWhoNeverPitched) {
  psOptions options{};
  options[3] = 2;  // nonconference games: Westside
  for (std::size_t word : {6, 7, 8, 27, 28, 53, 70, 72}) options[word] = 1;
  EXPECT_EQ(playerSeason(options, "Cole, Ann"), golden("ps_cole_narrow.txt"));
}

}  // namespace
