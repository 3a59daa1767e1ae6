// Pitching rules and pitcher rest: the rules' text, the shipped presets,
// and seasons of outings held to each preset (the day counting, the
// doubleheader, finishing the batter, days in a row).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "records/pitchRest.h"
#include "records/pitchRules.h"
#include "records/pitchSeason.h"

namespace {

std::string sourceDir() {
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  return dir != nullptr ? dir : SCORELOFT_SOURCE_DIR;
}

pitchRules preset(const std::string& file) {
  std::ifstream in(sourceDir() + "/pitching/" + file + ".txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  rulesRead read = readPitchRules(text.str());
  EXPECT_TRUE(read.ok()) << file << ": " << read.problem;
  return read.rules;
}

dayNumber day(const char* iso) {
  dayNumber d = 0;
  EXPECT_TRUE(readIsoDate(iso, d)) << iso;
  return d;
}

TEST(PitchDates, CalendarDaysAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(day("1970-01-01"), 0);
  EXPECT_EQ(day("2026-04-06"), 20549);
  EXPECT_EQ(day("2024-03-01") - day("2024-02-28"), 2);  // 2024 has a 29 February
  EXPECT_EQ(day("2025-03-01") - day("2025-02-28"), 1);
  EXPECT_EQ(isoDate(day("2025-12-30") + 3), "2026-01-02");
  EXPECT_EQ(shortDate(day("2026-04-06")), "Apr 6, 2026");
  EXPECT_EQ(dayOf(2026, 4, 6), day("2026-04-06"));
  dayNumber unchanged = 7;
  for (const char* bad : {"2026-02-29", "2026-13-01", "2026-4-06", "2026/04/06", "20260406", "2026-04-0x", ""})
    EXPECT_FALSE(readIsoDate(bad, unchanged)) << bad;
  EXPECT_EQ(unchanged, 7);
  // A damaged game date stays a day of its month.
  EXPECT_EQ(dayOf(2026, 2, 31), day("2026-02-28"));
  EXPECT_EQ(dayOf(2026, 0, 0), day("2026-01-01"));
}

TEST(PitchRulesText, ReadsItsOwnLinesBack) {
  const pitchRules varsity = preset("high-school-1-varsity");
  std::string text;
  for (const std::string& line : pitchRulesLines(varsity)) text += line + "\r\n";
  EXPECT_EQ(text,
            "name High school varsity\r\nrest 1-30 0\r\nrest 31-50 1\r\nrest 51-75 2\r\nrest 76-105 3\r\n"
            "daily-maximum 105\r\nfinish-batter yes\r\nconsecutive-days 2 1\r\n");
  const rulesRead again = readPitchRules(text);
  ASSERT_TRUE(again.ok()) << again.problem;
  EXPECT_EQ(again.rules, varsity);
}

TEST(PitchRulesText, RefusesWithTheLineAndWhy) {
  const std::string sound = "name X\nrest 1-30 0\n";
  const struct {
    std::string text, problem;
  } cases[] = {
      {"rest 1-30 0\n", "the rules have no name."},
      {"name X\n", "the rules have no range of pitches and days of rest."},
      {"name X\nrest 2-30 0\n", "line 2: the first range of pitches starts at 1."},
      {sound + "rest 32-50 1\n", "line 3: the ranges must follow on from 30 without a gap."},
      {sound + "rest 31-20 1\n", "line 3: a range of pitches is written LOW-HIGH, from 1 to 999."},
      {sound + "rest 31-1000 1\n", "line 3: a range of pitches is written LOW-HIGH, from 1 to 999."},
      {sound + "rest 31-50 31\n", "line 3: the days of rest are a number from 0 to 30."},
      {sound + "rest 31-50\n", "line 3: a rest line is \"rest LOW-HIGH DAYS\"."},
      {sound + "daily-maximum -5\n", "line 3: the daily maximum is a number of pitches from 0 to 999."},
      {sound + "daily-maximum 20\n", "the daily maximum is below the first range of pitches."},
      {sound + "daily-maximum 40\ndaily-maximum 50\n", "line 4: \"daily-maximum\" is given twice."},
      {sound + "finish-batter maybe\n", "line 3: finish-batter is \"yes\" or \"no\"."},
      {sound + "consecutive-days 1 1\n",
       "line 3: consecutive-days is the days in a row (2 to 7, or 0 for none) and the days of rest after them."},
      {sound + "pitch-smart on\n", "line 3: \"pitch-smart\" is not a setting of the rules."},
      {"name\n", "line 1: the name is missing."},
      {"name Var\x01sity\n", "line 1: the name holds a character that is not text."},
  };
  for (const auto& c : cases) {
    const rulesRead read = readPitchRules(c.text);
    EXPECT_EQ(read.problem, c.problem) << c.text;
  }
  // Comments, blank lines and CR LF line ends are nothing.
  const rulesRead commented = readPitchRules("# mine\r\n\r\nname  My league  # ours\r\nrest 1-999 0\r\n");
  ASSERT_TRUE(commented.ok()) << commented.problem;
  EXPECT_EQ(commented.rules.name, "My league");
  EXPECT_EQ(commented.rules.dailyMaximum, 0);
  // A long name is cut to 40 characters, without a blank at the cut, and
  // reads back the same.
  const rulesRead cut = readPitchRules("name High school league with a very long name for it\nrest 1-99 0\n");
  ASSERT_TRUE(cut.ok()) << cut.problem;
  EXPECT_EQ(cut.rules.name, "High school league with a very long name");
  const rulesRead blankAtCut = readPitchRules("name Youth league of the northern counties 9 and 10\nrest 1-99 0\n");
  EXPECT_EQ(blankAtCut.rules.name, "Youth league of the northern counties 9");
  std::string again;
  for (const std::string& line : pitchRulesLines(blankAtCut.rules)) again += line + "\n";
  EXPECT_EQ(readPitchRules(again).rules, blankAtCut.rules);
}

// Every preset: its daily maximum, the rest at each edge of its ranges and
// past the last one, and its days-in-a-row rule.
TEST(PitchPresets, EachTableAtItsEdges) {
  const struct {
    const char* file;
    std::uint16_t maximum;
    bool finish;
    std::uint16_t inARow, restAfterRow;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> restAt;  // pitches, days of rest
  } cases[] = {
      {"high-school-1-varsity",
       105,
       true,
       2,
       1,
       {{1, 0}, {30, 0}, {31, 1}, {50, 1}, {51, 2}, {75, 2}, {76, 3}, {105, 3}, {112, 3}}},
      {"high-school-2-lower-levels",
       90,
       true,
       2,
       1,
       {{25, 0}, {26, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 3}, {90, 3}, {95, 3}}},
      {"youth-07-08", 50, true, 0, 0, {{20, 0}, {21, 1}, {35, 1}, {36, 2}, {50, 2}, {54, 2}}},
      {"youth-09-10", 75, true, 0, 0, {{20, 0}, {21, 1}, {36, 2}, {51, 3}, {66, 4}, {75, 4}}},
      {"youth-11-12", 85, true, 0, 0, {{20, 0}, {21, 1}, {36, 2}, {51, 3}, {65, 3}, {66, 4}, {85, 4}}},
      {"youth-13-14", 95, true, 0, 0, {{20, 0}, {21, 1}, {50, 2}, {51, 3}, {66, 4}, {95, 4}}},
      {"youth-15-16", 95, true, 0, 0, {{30, 0}, {31, 1}, {45, 1}, {46, 2}, {61, 3}, {75, 3}, {76, 4}}},
      {"youth-17-18", 105, true, 0, 0, {{30, 0}, {31, 1}, {46, 2}, {60, 2}, {61, 3}, {80, 3}, {81, 4}}},
  };
  for (const auto& c : cases) {
    const pitchRules rules = preset(c.file);
    EXPECT_EQ(rules.dailyMaximum, c.maximum) << c.file;
    EXPECT_EQ(rules.finishBatter, c.finish) << c.file;
    EXPECT_EQ(rules.daysInARow, c.inARow) << c.file;
    EXPECT_EQ(rules.restAfterRow, c.restAfterRow) << c.file;
    for (const auto& [pitches, days] : c.restAt) EXPECT_EQ(rules.restFor(pitches), days) << c.file << " " << pitches;
    EXPECT_EQ(rules.restFor(0), 0) << c.file;
  }
}

struct outingCase {
  const char* date;
  std::uint16_t pitches;
  std::int32_t beforeLastBatter;
  // expected
  std::uint16_t restDays;
  const char* eligibleOn;
  bool tooSoon, overMaximum, maybeFinishing;
};

struct seasonCase {
  const char* what;
  const char* preset;
  std::vector<outingCase> outings;
  // availability on a date: "available" or the date he may pitch from
  std::vector<std::pair<const char*, const char*>> availableOn;
};

std::string availabilityText(const availability& a) { return a.available ? "available" : isoDate(a.from); }

TEST(PitcherRest, SeasonsAgainstThePresets) {
  const seasonCase cases[] = {
      {"calendar days: two days of rest after Monday's 60 pitches means Thursday",
       "high-school-1-varsity",
       {{"2026-04-06", 60, -1, 2, "2026-04-09", false, false, false}},
       {{"2026-04-06", "available"},
        {"2026-04-07", "2026-04-09"},
        {"2026-04-08", "2026-04-09"},
        {"2026-04-09", "available"}}},
      {"no rest for 30 pitches: he may pitch the next day",
       "high-school-1-varsity",
       {{"2026-04-06", 30, -1, 0, "2026-04-07", false, false, false},
        {"2026-04-07", 31, -1, 1, "2026-04-09", false, false, false}},
       {{"2026-04-08", "2026-04-09"}}},
      {"rest across the end of a month and of a year",
       "high-school-1-varsity",
       {{"2025-12-30", 80, -1, 3, "2026-01-03", false, false, false},
        {"2026-01-02", 10, -1, 0, "2026-01-03", true, false, false}},
       {{"2026-01-02", "2026-01-03"}, {"2026-01-03", "available"}}},
      {"a doubleheader counts the day's pitches together",
       "high-school-1-varsity",
       {{"2026-04-06", 25, -1, 0, "2026-04-07", false, false, false},
        {"2026-04-06", 20, -1, 1, "2026-04-08", false, false, false},
        {"2026-04-07", 15, -1, 1, "2026-04-09", true, false, false}},
       {{"2026-04-06", "available"}, {"2026-04-07", "2026-04-08"}}},
      {"a doubleheader past the daily maximum: the second game breaks it",
       "high-school-1-varsity",
       {{"2026-04-06", 60, -1, 2, "2026-04-09", false, false, false},
        {"2026-04-06", 50, -1, 3, "2026-04-10", false, true, true}},
       {{"2026-04-06", "2026-04-10"}, {"2026-04-10", "available"}}},
      {"finishing the batter he reached the maximum on",
       "high-school-1-varsity",
       {{"2026-04-06", 110, 103, 3, "2026-04-10", false, false, false},
        {"2026-04-13", 110, 105, 3, "2026-04-17", false, true, false},
        {"2026-04-20", 110, -1, 3, "2026-04-24", false, true, true}},
       {}},
      {"two days in a row call for a day of rest, whatever the pitches",
       "high-school-1-varsity",
       {{"2026-04-06", 20, -1, 0, "2026-04-07", false, false, false},
        {"2026-04-07", 20, -1, 1, "2026-04-09", false, false, false},
        {"2026-04-08", 10, -1, 1, "2026-04-10", true, false, false}},
       {{"2026-04-08", "2026-04-09"}, {"2026-04-09", "2026-04-10"}}},
      {"the lower levels' maximum and table",
       "high-school-2-lower-levels",
       {{"2026-04-06", 26, -1, 1, "2026-04-08", false, false, false},
        {"2026-04-08", 95, -1, 3, "2026-04-12", false, true, true}},
       {{"2026-04-07", "2026-04-08"}, {"2026-04-11", "2026-04-12"}}},
      {"youth 7-8: no rule of days in a row, so three days of few pitches are sound",
       "youth-07-08",
       {{"2026-04-06", 15, -1, 0, "2026-04-07", false, false, false},
        {"2026-04-07", 15, -1, 0, "2026-04-08", false, false, false},
        {"2026-04-08", 15, -1, 0, "2026-04-09", false, false, false},
        {"2026-04-09", 52, 49, 2, "2026-04-12", false, false, false}},
       {{"2026-04-10", "2026-04-12"}}},
      {"youth 9-10: four days after 66 pitches",
       "youth-09-10",
       {{"2026-04-06", 66, -1, 4, "2026-04-11", false, false, false},
        {"2026-04-10", 40, -1, 2, "2026-04-13", true, false, false}},
       {{"2026-04-09", "2026-04-11"}}},
      {"youth 11-12: the maximum reached in the first game of a doubleheader",
       "youth-11-12",
       {{"2026-04-06", 85, -1, 4, "2026-04-11", false, false, false}},
       {{"2026-04-06", "2026-04-11"}, {"2026-04-11", "available"}}},
      {"youth 13-14 and 15-16 differ at 21 to 30 pitches",
       "youth-13-14",
       {{"2026-04-06", 25, -1, 1, "2026-04-08", false, false, false}},
       {{"2026-04-07", "2026-04-08"}}},
      {"youth 15-16: 25 pitches need no rest",
       "youth-15-16",
       {{"2026-04-06", 25, -1, 0, "2026-04-07", false, false, false},
        {"2026-04-07", 100, -1, 4, "2026-04-12", false, true, true}},
       {{"2026-04-07", "2026-04-12"}}},
      {"youth 17-18: 105 at most",
       "youth-17-18",
       {{"2026-04-06", 105, -1, 4, "2026-04-11", false, false, false}},
       {{"2026-04-10", "2026-04-11"}}},
  };
  for (const seasonCase& c : cases) {
    SCOPED_TRACE(c.what);
    const pitchRules rules = preset(c.preset);
    std::vector<outingPitches> outings;
    for (const outingCase& o : c.outings) outings.push_back({day(o.date), o.pitches, o.beforeLastBatter});
    const std::vector<outingVerdict> verdicts = judgeOutings(rules, outings);
    ASSERT_EQ(verdicts.size(), c.outings.size());
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
      const outingCase& o = c.outings[i];
      SCOPED_TRACE(std::string("outing on ") + o.date);
      EXPECT_EQ(verdicts[i].restDays, o.restDays);
      EXPECT_EQ(isoDate(verdicts[i].eligibleOn), o.eligibleOn);
      EXPECT_EQ(verdicts[i].tooSoon, o.tooSoon);
      EXPECT_EQ(verdicts[i].overMaximum, o.overMaximum);
      EXPECT_EQ(verdicts[i].maybeFinishing, o.maybeFinishing);
    }
    for (const auto& [on, expected] : c.availableOn) {
      std::vector<outingPitches> upTo;
      std::vector<outingVerdict> judged;
      for (std::size_t i = 0; i < outings.size(); ++i)
        if (outings[i].day <= day(on)) {
          upTo.push_back(outings[i]);
          judged.push_back(verdicts[i]);
        }
      EXPECT_EQ(availabilityText(availableOn(rules, upTo, judged, day(on))), expected) << "on " << on;
    }
  }
}

TEST(PitcherRest, TheLookBackCoversEveryRestThatCanStillRun) {
  EXPECT_EQ(preset("high-school-1-varsity").lookBackDays(), 3);
  EXPECT_EQ(preset("youth-09-10").lookBackDays(), 4);
  pitchRules rows = preset("youth-07-08");
  rows.daysInARow = 4;
  rows.restAfterRow = 3;
  EXPECT_EQ(rows.lookBackDays(), 6);  // a row of four days ending three days back, then three days of rest
}

gamePitching game(const char* date, std::vector<pitcherLine> pitchers) {
  gamePitching g;
  g.day = day(date);
  g.pitchers = std::move(pitchers);
  return g;
}

TEST(PitchFindings, SayWhichRuleAnOutingBroke) {
  const pitchRules rules = preset("high-school-1-varsity");
  const std::vector<gamePitching> season = {
      game("2026-04-02", {{true, "Baker, Tom", 60, 15, -1}, {false, "#12", 90, 25, -1}}),
      game("2026-04-04", {{true, "Baker, Tom", 20, 5, -1}, {true, "Cole, Sam", 20, 5, -1}}),
      game("2026-04-05", {{true, "Cole, Sam", 20, 6, -1}}),
      game("2026-04-06", {{true, "Cole, Sam", 112, 30, -1}}),
      game("2026-04-13", {{true, "Cole, Sam", 110, 28, 100}}),
  };
  const std::vector<pitcherSeason> pitchers = ourPitchers(season, rules);
  ASSERT_EQ(pitchers.size(), 2u);  // the opponent's pitcher is none of ours
  EXPECT_EQ(pitchers[0].name, "Baker, Tom");
  EXPECT_TRUE(pitchFindings(season, pitchers, rules, 0).empty());
  EXPECT_EQ(pitchFindings(season, pitchers, rules, 1),
            std::vector<std::string>{"Baker, Tom pitched before his rest was over: 60 pitches on Apr 2, 2026 call "
                                     "for 2 days of rest, so he could pitch from Apr 5, 2026."});
  // The second day in a row is sound; the rest it calls for comes after it.
  EXPECT_TRUE(pitchFindings(season, pitchers, rules, 2).empty());
  EXPECT_EQ(pitchFindings(season, pitchers, rules, 3),
            (std::vector<std::string>{
                "Cole, Sam pitched before his rest was over: pitching on 2 days in a row to Apr 5, 2026 calls "
                "for 1 day of rest, so he could pitch from Apr 7, 2026.",
                "Cole, Sam threw 112 pitches that day; the most is 105, past it only to finish the batter he "
                "reached it on."}));
  // Finishing his batter from 100 pitches is within the rule.
  EXPECT_TRUE(pitchFindings(season, pitchers, rules, 4).empty());
  pitchRules strict = rules;
  strict.finishBatter = false;
  EXPECT_EQ(pitchFindings(season, ourPitchers(season, strict), strict, 4),
            std::vector<std::string>{"Cole, Sam threw 110 pitches that day; the most is 105."});
}

}  // namespace
