// The two pitch-count reports as text: the Pitch Count Sheet of a
// doubleheader's second game, with and without rules, and the Pitcher
// Availability report's edges (a pitcher off the roster, an outing after
// the date, nobody recent).
#include <gtest/gtest.h>

#include <sstream>

#include "records/playerList.h"
#include "reports/pitchCountSheet.h"
#include "reports/pitcherAvailabilityReport.h"

namespace {

pitchRules varsity() {
  rulesRead read = readPitchRules(
      "name High school varsity\nrest 1-30 0\nrest 31-50 1\nrest 51-75 2\nrest 76-105 3\n"
      "daily-maximum 105\nfinish-batter yes\nconsecutive-days 2 1\n");
  EXPECT_TRUE(read.ok()) << read.problem;
  return read.rules;
}

gamePitching game(const char* date, const char* opponent, std::uint16_t location, std::vector<pitcherLine> lines) {
  gamePitching g;
  g.item = scheduleItem(date, opponent, location, gameConference);
  g.day = dayOfGame(g.item);
  g.pitchers = std::move(lines);
  return g;
}

// A doubleheader on Apr 4: Baker pitches in both games, 55 pitches in the
// day, so two days of rest after the second.
std::vector<gamePitching> season() {
  return {game("04/02/26", "Central", locHome, {{true, "Cole, Sam", 44, 12, -1}}),
          game("04/04/26", "Tigers", locAway, {{true, "Baker, Tom", 25, 7, -1}, {false, "#12 Jones", 80, 22, -1}}),
          game("04/04/26", "Tigers", locAway,
               {{true, "Baker, Tom", 30, 8, -1}, {true, "Dunn, Al", 12, 3, -1}, {false, "Ruiz", 60, 18, -1}}),
          game("04/09/26", "Northside", locNeutral, {{true, "Cole, Sam", 20, 5, -1}})};
}

TEST(PitchCountSheet, BothSidesWithTheRestAndLinesToSign) {
  std::ostringstream out;
  writePitchCountSheet(out, "Lakeside Loons", varsity(), season(), 2);
  EXPECT_EQ(out.str(), R"(                               Pitch Count Sheet
                            Lakeside Loons at Tigers
                                 April 4, 2026
                     Rest by the rules: High school varsity

  Lakeside Loons                  Pitches  Batters  Rest  Eligible on
  ------------------------------  -------  -------  ----  ------------
  Baker, Tom                           30        8     2  Apr 7, 2026
  Dunn, Al                             12        3     0  Apr 5, 2026

  Tigers                          Pitches  Batters  Rest  Eligible on
  ------------------------------  -------  -------  ----  ------------
  Ruiz                                 60       18     2  Apr 7, 2026


  Lakeside Loons coach: ______________________________  Date: ____________

  Tigers coach:         ______________________________  Date: ____________

)");
}

TEST(PitchCountSheet, WithoutRulesOrOpponentsPitchers) {
  std::ostringstream out;
  writePitchCountSheet(out, "Lakeside Loons", std::nullopt, season(), 3);
  EXPECT_EQ(out.str(), R"(                               Pitch Count Sheet
                   Lakeside Loons vs Northside (neutral site)
                                 April 9, 2026

  Lakeside Loons                  Pitches  Batters
  ------------------------------  -------  -------
  Cole, Sam                            20        5

  No pitches are recorded for Northside.


  Lakeside Loons coach: ______________________________  Date: ____________

  Northside coach:      ______________________________  Date: ____________

)");
}

TEST(PitcherAvailability, TheRosterWithinTheDaysLookedBack) {
  playerList roster;
  for (const char* name : {"Baker, Tom", "Cole, Sam"}) {
    const std::string text = name;
    roster.insert(std::make_unique<playerNmGr>(text.substr(0, text.find(',')), text.substr(text.find(' ') + 1), 0, 0, 0,
                                               0, 0, 0));
  }
  std::ostringstream out;
  dayNumber on = 0;
  ASSERT_TRUE(readIsoDate("2026-04-05", on));
  // Dunn pitched but is not on the roster; Cole's Apr 9 is after the date;
  // his Apr 2 is within the three days looked back.
  writeAvailabilityReport(out, "Lakeside Loons", varsity(), roster, season(), on);
  EXPECT_EQ(out.str(), R"(                              Pitcher Availability
                                 Lakeside Loons
                                 on Apr 5, 2026
                Rules: High school varsity, looking back 3 days

  Date          Opponent                    Pitches  Rest  Eligible on
  ------------  --------------------------  -------  ----  ------------
Baker, Tom: available from Apr 7, 2026
  Apr 4, 2026   Tigers                           25     0  Apr 5, 2026
  Apr 4, 2026   Tigers                           30     2  Apr 7, 2026
Cole, Sam: available
  Apr 2, 2026   Central                          44     1  Apr 4, 2026
)");
  std::ostringstream none;
  ASSERT_TRUE(readIsoDate("2026-03-20", on));
  writeAvailabilityReport(none, "Lakeside Loons", varsity(), roster, season(), on);
  EXPECT_NE(none.str().find("No pitcher of the roster pitched from Mar 17, 2026 to Mar 20, 2026.\n"), std::string::npos)
      << none.str();
}

}  // namespace
