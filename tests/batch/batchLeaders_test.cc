// scoreloft report leaders: the Eagles' leaders in their layout, with the
// saved qualifiers or the flags' and the saved set of games or the splits.

#include "batch/batchLeaders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batchRun.h"
#include "eaglesSeasonSuite.h"
#include "reports/optionWords.h"
#include "storage/reportMgr.h"

namespace {

// Runs the leaders report in process through runBatch and checks its exit status, error text and
// printed report. The first test compares a whole report character for character under the default
// qualifiers, while the second saves other options through reportMgr and then overrides them with
// flags. Both work on the season that EaglesSeasonSuite supplies. The saved options live in a file
// that outlasts a reportMgr object, so the tests share that state and it has to be cleared between
// them.
class BatchLeaders : public EaglesSeasonSuite {
 protected:
  // Without this, the 99 saved by one test would still be in force in a test that expects the
  // defaults. When no options were saved there is nothing to remove, and the failed call is
  // ignored.
  void TearDown() override { std::remove(reportMgr::fileName); }
};

TEST_F(BatchLeaders, TheEaglesLeadersWithTheDefaultQualifiers) {
  const batchResult result = runBatch({"leaders", "--team", "Eagles"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The literal starts with a line break, so the report is expected to open with a blank line, and
  // every space counts. Players with equal figures share a rank, as the two at 1 under Wins do.
  // ERA ranks from the lowest up and the other lists from the highest down. A player with none of
  // a counted figure is left off, so Home Runs names one player and Saves says "None yet."
  EXPECT_EQ(result.out, R"(
                                     Eagles

                           Season Leaders:  All Games

     Rates qualify with 2.0 plate appearances and 1.0 innings per team game
              (8 plate appearances and 4 innings in 4 team games).

                                Batting Leaders
               ==================================================

               Batting Average (AVG)
               --------------------------------------------------
                 1.  Adams, Zed                              .368
                 2.  Baker, Tom                              .350
                 3.  Cole, Ann                               .250

               Home Runs (HR)
               --------------------------------------------------
                 1.  Baker, Tom                                 1

               Runs Batted In (RBI)
               --------------------------------------------------
                 1.  Baker, Tom                                 3
                 2.  Adams, Zed                                 2

               Stolen Bases (SB)
               --------------------------------------------------
                 1.  Cole, Ann                                  1

               On-Base Average (OBP)
               --------------------------------------------------
                 1.  Adams, Zed                              .368
                 2.  Baker, Tom                              .350
                 3.  Cole, Ann                               .333

               Slugging Average (SLG)
               --------------------------------------------------
                 1.  Baker, Tom                              .650
                 2.  Adams, Zed                              .421
                 3.  Cole, Ann                               .250

                                Pitching Leaders
               ==================================================

               Earned Run Average (ERA)
               --------------------------------------------------
                 1.  Baker, Tom                              1.11
                 2.  Adams, Zed                              2.71

               Strikeouts (SO)
               --------------------------------------------------
                 1.  Adams, Zed                                 8
                 2.  Baker, Tom                                 2

               Innings Pitched (IP)
               --------------------------------------------------
                 1.  Adams, Zed                            20-2/3
                 2.  Baker, Tom                             6-1/3

               Wins (W)
               --------------------------------------------------
                 1.  Adams, Zed                                 1
                 1.  Baker, Tom                                 1

               Saves (SV)
               --------------------------------------------------
                     None yet.

)");
}

// The flags give this run's qualifiers and the splits its games; the
// saved options stay as they were.
TEST_F(BatchLeaders, FlagsAndSplitsChooseTheQualifiersAndTheGames) {
  {
    // The inner block ends this object before any report runs, so the runs below depend on what
    // was saved, not on this instance.
    reportMgr settings;
    leadersReport saved;
    // The value is in tenths: 99 means 9.9 plate appearances per team game.
    saved[leadersWord::plateAppearances] = 99;
    ASSERT_EQ(settings.setLeadersRpt(saved), StoreResult::ok);
  }
  const batchResult strict = runBatch({"leaders", "--team", "Eagles"});
  // 9.9 times 4 team games is 39.6, printed as 40. The innings keep their default, 1.0 times 4.
  EXPECT_NE(strict.out.find("(40 plate appearances and 4 innings in 4 team games)."), std::string::npos);
  // The heading, rule and message are matched as one piece, which ties the message to the batting
  // average list and not to another rate.
  EXPECT_NE(strict.out.find("Batting Average (AVG)\n"
                            "               --------------------------------------------------\n"
                            "                     No player qualifies yet.\n"),
            std::string::npos);
  // The flag replaces the saved 9.9 and the split cuts the team games from 4 to 2, giving 4 times
  // 2, or 8 plate appearances. The innings have no flag here, so 1.0 times 2 gives 2. Had the
  // saved value won, the line would show about 20.
  const batchResult conference =
      runBatch({"leaders", "--team", "Eagles", "--pa-per-game", "4", "--type", "conference"});
  EXPECT_EQ(conference.status, 0) << conference.err;
  EXPECT_NE(conference.out.find("Season Leaders:  Selected Games"), std::string::npos);
  EXPECT_NE(conference.out.find("(8 plate appearances and 2 innings in 2 team games)."), std::string::npos);
  // A new reportMgr is used so that the value comes from the saved options after the run with the
  // flag.
  EXPECT_EQ(reportMgr().getLeadersRpt()[leadersWord::plateAppearances], 99);
  // The directory's only team need not be named.
  EXPECT_EQ(runBatch({"leaders"}).out, strict.out);
  // Each pair holds the arguments and only the middle of the message; the program's prefix and the
  // help line are added in the loop.
  const std::pair<std::vector<std::string>, std::string> refusals[] = {
      {{"leaders", "--team", "Eagles", "--ip-per-game", "1.25"},
       "--ip-per-game takes a number from 0 to 9.9 with at most one decimal, not \"1.25\"."},
      {{"leaders", "--team", "Eagles", "--game", "1"}, "The leaders report does not take \"--game\"."},
  };
  for (const auto& [args, err] : refusals) {
    const batchResult result = runBatch(args);
    // Status 2 marks a malformed command line, and the empty output below shows that no part of a
    // report is printed before the refusal.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "scoreloft: " + err + "\nTry 'scoreloft --help'.\n");
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
