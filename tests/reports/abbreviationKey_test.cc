#include "reports/abbreviationKey.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/goldenText.h"

namespace {

std::string key(keySections sections, keyWording wording) {
  std::ostringstream out;
  writeAbbrKey(out, sections, wording);
  return out.str();
}

const std::string kHead = "\n\n                          Abbreviation Key:\n\n";

const std::string kHitting = R"(Hitting and Running Stats:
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

)";

const std::string kFielding = R"(Fielding and Catching Stats:
   DPA:   Double Play Assists            PB:    Pass Balls
   FB:    Failure to Backup Base         PO:    Put Outs
   FE:    Fielding Errors                POA:   Pick Off Assists
   FldA:  Fielding Average               RC:    Runners Caught Stealing
   IA:    Infield Assists                RCAvg: Runners Caught Average
   MC:    Missed Cutoff Man              SA:    Steal Attempts
   OA:    Outfield Assists               TE:    Throwing Errors
   OP:    Outstanding Plays              ToE:   Total Errors

)";

// The pitching section: one game's key names a loss, a save and a win, a
// season's key losses, saves and wins.
std::string pitching(const std::string& loss, const std::string& save, const std::string& win) {
  return R"(Pitching Stats:
   BB:    Base on Balls (Walks)          L:     )" + loss + R"(
   BK:    Balks                          PA:    Pick Off Assists
   CG:    Complete Game                  R:     Runs
   ER:    Earned Runs                    S:     )" + save + R"(
   ERA:   Earned Run Average             SO:    Strike Outs
   H:     Hits                           W:     )" + win + R"(
   HB:    Hit Batters                    W1:    Walked 1st Batter of Inning
   IP:    Innings Pitched                WP:    Wild Pitches

)";
}

struct KeyCase {
  const char* what;
  keySections sections;
  keyWording wording;
  std::string expected;  // with plain newlines
};

TEST(AbbreviationKey, EachSectionInItsPlaceAndWording) {
  const std::string gamePitching = pitching("Loss", "Save", "Win");
  const std::string seasonPitching = pitching("Losses", "Saves", "Wins");
  const KeyCase cases[] = {
      {"hitting", {true, false, false}, keyWording::teamGame, kHead + kHitting},
      {"fielding and a game's pitching", {false, true, true}, keyWording::teamGame, kHead + kFielding + gamePitching},
      {"a season's pitching", {false, false, true}, keyWording::teamSeason, kHead + seasonPitching},
      {"all three, a season's", {true, true, true}, keyWording::teamSeason,
       kHead + kHitting + kFielding + seasonPitching},
      {"nothing without a section, one game", {}, keyWording::teamGame, ""},
      {"nothing without a section, a season", {}, keyWording::teamSeason, ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(key(c.sections, c.wording), reportEnds(c.expected));
  }
}

}  // namespace
