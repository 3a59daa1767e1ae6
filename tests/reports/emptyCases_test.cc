// What the statistic reports print when there is nothing to list: no
// counted games, an empty player list, no ticked column, a block without a
// ticked column.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reportFixture.h"
#include "reports/tgTables.h"
#include "reports/tsgSections.h"
#include "reports/tspSections.h"
#include "support/goldenText.h"

namespace {

using namespace statSlot;

// The season's hitting tables of the two season reports over a season whose
// only game has not been played.
class SeasonWithoutFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    f.makeTeam("Eagles", 7, 0);
    f.addPlayer("Baker", "Tom", 12, 6, 0, 170, 3, posOutfield);
    f.addGame("05/02/26", "Westside", locAway, gameNonconference);  // not played yet
  }
  reportFixture f;
};

enum class seasonTable {
  gamesOfConference,  // the games report over the conference games: none
  gamesOfSeason,      // the games report over every game
  playersNone,        // the players report over every game, for no player
};

struct EmptySeasonCase {
  const char* what;
  seasonTable table;
  std::vector<std::size_t> ticked;  // the option words set to 1
  std::string expected;             // with plain newlines
};

// A hitting table with one ticked column and nothing but the team's totals.
const char* const kTotalsOnly = R"(
    Hitting and Running
===========================
                   AB   Avg
---------------------------
    Team Totals     0  .000
===========================
)";

const EmptySeasonCase emptySeasonCases[] = {
    {"an empty set without totals is an empty line per block", seasonTable::gamesOfConference, {14, 15}, "\n"},
    {"an empty set with team totals shows zeros", seasonTable::gamesOfConference, {14, 15, 31, 77}, kTotalsOnly},
    {"games without figures average to zero", seasonTable::gamesOfSeason, {14, 15, 31, 78}, R"(
    Hitting and Running
===========================
                   AB   Avg
---------------------------
---------------------------
  Team Averages   0.0  .000
===========================
)"},
    {"an empty player list shows only the totals", seasonTable::playersNone, {15, 16, 32, 78}, kTotalsOnly},
    {"an empty player list without totals is an empty line", seasonTable::playersNone, {15, 16, 32}, "\n"},
};

TEST_F(SeasonWithoutFigures, HittingTablesWithNothingToList) {
  const seasonFigures figures{7, defaultRatingWeights()};
  for (const EmptySeasonCase& c : emptySeasonCases) {
    SCOPED_TRACE(c.what);
    schedList set;
    std::ostringstream out;
    if (c.table == seasonTable::playersNone) {
      tspOptions options{};
      for (std::size_t word : c.ticked) options[word] = 1;
      f.games->getDateOpntStrings(set);
      writeTSPHitStats(out, options, gatherTSPData(set, {}, *f.games, wantsTSPOpponents(options)), figures);
    } else {
      tsgOptions options{};
      for (std::size_t word : c.ticked) options[word] = 1;
      if (c.table == seasonTable::gamesOfConference) {
        f.games->getConfDOStrings(set);
      } else {
        f.games->getDateOpntStrings(set);
      }
      writeTSGHitStats(out, options, gatherTSGData(set, *f.games, wantsTSGOpponents(options)), figures);
    }
    EXPECT_EQ(out.str(), reportEnds(c.expected));
  }
}

class TeamGameTables : public ::testing::Test {
 protected:
  TeamGameTables() {
    playerRecord baker(playerName("Baker", "Tom"));
    statRecord s{};
    for (std::size_t i = 0; i < 16; ++i) s[i] = static_cast<std::uint16_t>(i % 3);
    baker.setStatRecord(s);
    players.insert(baker);
    data.teamName = "Eagles";
    data.opponentName = "Central";
    data.inningsPerGame = 7;
  }
  playerRecordList players;
  teamGameTableData data;
};

using tableWriter = void (*)(std::ostream&, const tgOptions&, const playerRecordList&, const teamGameTableData&);

struct TeamGameTableCase {
  const char* what;
  tableWriter write;
  std::vector<std::size_t> ticked;  // the option words set to 1
  std::string expected;             // with plain newlines
};

std::vector<std::size_t> withCountColumns(std::vector<std::size_t> words) {
  for (std::size_t word = 14; word <= 28; ++word) words.push_back(word);
  return words;
}

const TeamGameTableCase teamGameTableCases[] = {
    {"no hitting column writes nothing", writeHitStats, {13, 76, 77}, ""},
    {"no fielding column leaves the names between sixteen-character rules", writeFieldStats, {42, 76}, R"(
Fielding and Catching
================
                
----------------
Baker, Tom      
----------------
Eagles          
================
)"},
    // Fifteen of the sixteen count columns: two blocks by the count, and the
    // second, from Avg on, holds nothing.
    {"a second hitting block without a ticked column is an empty line", writeHitStats,
     withCountColumns({13, 76}), R"(
                             Hitting and Running
============================================================================
                  AB   R   H  2B  3B  HR  BB RBI Sac  SO CSO  HP ROE  AR GWH
----------------------------------------------------------------------------
Baker, Tom         0   1   2   0   1   2   0   1   2   0   1   2   0   1   2
----------------------------------------------------------------------------
Eagles             0   1   2   0   1   2   0   1   2   0   1   2   0   1   2
============================================================================

)"},
    // Nobody pitched: the header still stands, with no rule after the body.
    {"the pitching header stands without pitchers", writePitchStats, {59, 60}, R"(
       Pitching
=======================
                     IP
-----------------------
)"},
};

TEST_F(TeamGameTables, TablesWithNothingToShow) {
  for (const TeamGameTableCase& c : teamGameTableCases) {
    SCOPED_TRACE(c.what);
    tgOptions options{};
    for (std::size_t word : c.ticked) options[word] = 1;
    std::ostringstream out;
    c.write(out, options, players, data);
    EXPECT_EQ(out.str(), reportEnds(c.expected));
  }
}

}  // namespace
