#include "reports/abbreviationKey.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reportTestText.h"

namespace {

std::string key(keySections sections, keyWording wording) {
  std::ostringstream out;
  writeAbbrKey(out, sections, wording);
  return out.str();
}

TEST(AbbreviationKey, HittingSection) {
  EXPECT_EQ(key({true, false, false}, keyWording::teamGame), reportEnds(R"(

                          Abbreviation Key:

Hitting and Running Stats:
   2B:    Doubles                        MM:    General Mental Mistake
   3B:    Triples                        MS:    Missed Signal
   AB:    At Bats                        OBA:   On Base Average
   AR:    Advanced Runner to 3rd         POB:   Picked Off Base
   Avg:   Batting Average                QAB:   Quality At Bat
   BB:    Base on Balls (Walks)          R:     Runs
   CSO:   Call 3rd Strikes               RBI:   Runs Batted In
   DPB:   Double Play Breakups           ROE:   Reached Base on Error
   FS:    Failure to Slide               Rtg:   Performance Rating
   GWH:   Game Winning Hit               Sac:   Sacrifices
   H:     Hits                           SB:    Stolen Bases
   HP:    Hit by Pitch                   SBA:   Stolen Base Attempts
   HR:    Home Runs                      SLA:   Slugging Average
   HUR:   Heads Up Running               SO:    Strike Outs

)"));
}

const char* const kFielding = R"(Fielding and Catching Stats:
   DPA:   Double Play Assists            PB:    Pass Balls
   FB:    Failure to Backup Base         PO:    Put Outs
   FE:    Fielding Errors                POA:   Pick Off Assists
   FldA:  Fielding Average               RC:    Runners Caught Stealing
   IA:    Infield Assists                RCAvg: Runners Caught Average
   MC:    Missed Cutoff Man              SA:    Steal Attempts
   OA:    Outfield Assists               TE:    Throwing Errors
   OP:    Outstanding Plays              ToE:   Total Errors

)";

TEST(AbbreviationKey, FieldingAndPitchingInBothWordings) {
  const std::string head = "\n\n                          Abbreviation Key:\n\n";
  EXPECT_EQ(key({false, true, true}, keyWording::teamGame), reportEnds(head + kFielding + R"(Pitching Stats:
   BB:    Base on Balls (Walks)          L:     Loss
   BK:    Balks                          PA:    Pick Off Assists
   CG:    Complete Game                  R:     Runs
   ER:    Earned Runs                    S:     Save
   ERA:   Earned Run Average             SO:    Strike Outs
   H:     Hits                           W:     Win
   HB:    Hit Batters                    W1:    Walked 1st Batter of Inning
   IP:    Innings Pitched                WP:    Wild Pitches

)"));
  EXPECT_EQ(key({false, false, true}, keyWording::teamSeason), reportEnds(head + R"(Pitching Stats:
   BB:    Base on Balls (Walks)          L:     Losses
   BK:    Balks                          PA:    Pick Off Assists
   CG:    Complete Game                  R:     Runs
   ER:    Earned Runs                    S:     Saves
   ERA:   Earned Run Average             SO:    Strike Outs
   H:     Hits                           W:     Wins
   HB:    Hit Batters                    W1:    Walked 1st Batter of Inning
   IP:    Innings Pitched                WP:    Wild Pitches

)"));
}

TEST(AbbreviationKey, NothingWithoutASection) {
  EXPECT_EQ(key({}, keyWording::teamGame), "");
  EXPECT_EQ(key({}, keyWording::teamSeason), "");
}

}  // namespace
