// The statistic reports over the Eagles' season, compared with texts
// worked out by hand in tests/reports/golden.

#include <gtest/gtest.h>

#include <span>
#include <sstream>

#include "eaglesSeasonSuite.h"
#include "reports/columnLayout.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/psReport.h"
#include "reports/statColumns.h"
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
    fillGameSet(*season->games, options[tsgWord::games], set);
    std::ostringstream out;
    writeTSGReport(out, options, season->team, *season->games, set, defaultRatingWeights());
    return out.str();
  }

  static std::string teamSeasonPlayers(const tspOptions& options, const playerNameList& players) {
    schedList set;
    fillGameSet(*season->games, options[tspWord::games], set);
    std::ostringstream out;
    writeTSPReport(out, options, season->team, *season->games, set, players,
                   defaultRatingWeights());
    return out.str();
  }

  static std::string playerSeason(const psOptions& options, const std::string& player) {
    schedList set;
    fillGameSet(*season->games, options[psWord::games], set);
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
  using namespace tgWord;
  tgOptions options{};
  options[players] = tgPlayedPlayers;
  for (std::size_t word : {location, eachInning, totalRuns, hitting, pitching, opponentLine}) options[word] = 1;
  std::span<std::uint16_t> columns =
      columnWordsOf(std::span<std::uint16_t>(options), statReport::teamGame, statSection::hitting);
  using namespace hittingColumn;
  for (std::size_t column : {atBats, hits, battingAverage, sluggingAverage}) columns[column] = 1;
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
  fillGameSet(*season->games, allGames, set);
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
  using namespace tsgWord;
  tsgOptions options{};
  options[games] = conferenceGames;
  for (std::size_t word : {teamName, confRecord, hitting, teamTotals, opponentAverages}) options[word] = 1;
  std::span<std::uint16_t> columns =
      columnWordsOf(std::span<std::uint16_t>(options), statReport::seasonGames, statSection::hitting);
  columns[hittingColumn::runs] = columns[hittingColumn::sluggingAverage] = 1;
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
  using namespace tspWord;
  tspOptions options{};
  options[games] = conferenceGames;
  options[players] = tspSelectPlayers;
  for (std::size_t word : {title, hitting, fielding, teamTotals, teamAverages}) options[word] = 1;
  std::span<std::uint16_t> columns =
      columnWordsOf(std::span<std::uint16_t>(options), statReport::seasonPlayers, statSection::hitting);
  using namespace hittingColumn;
  for (std::size_t column : {atBats, hits, battingAverage}) columns[column] = 1;
  EXPECT_EQ(teamSeasonPlayers(options, {"Adams, Zed", "Cole, Ann"}), golden("tsp_narrow.txt"));
}

TEST_F(StatReports, PlayerSeasonEverythingOn) {
  EXPECT_EQ(playerSeason(PSReport().values(), "Baker, Tom"),
            golden("ps_baker_all.txt") + golden("key_teamGame_all.txt"));
}

TEST_F(StatReports, PlayerSeasonOfACatcherWhoNeverPitched) {
  using namespace psWord;
  psOptions options{};
  options[games] = nonconferenceGames;  // Westside
  for (std::size_t word : {psWord::playerName, hitting, pitching, totals, abbreviationKey}) options[word] = 1;
  std::span<std::uint16_t> columns =
      columnWordsOf(std::span<std::uint16_t>(options), statReport::playerSeason, statSection::hitting);
  using namespace hittingColumn;
  for (std::size_t column : {atBats, stolenBaseAttempts, stolenBases}) columns[column] = 1;
  EXPECT_EQ(playerSeason(options, "Cole, Ann"), golden("ps_cole_narrow.txt"));
}

}  // namespace
