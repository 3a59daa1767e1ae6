// The team's pitching rules as the rules dialog shows and reads them: a
// preset's rules into the fields and back unchanged, and each way the
// fields are refused, with its sentence.
#include <gtest/gtest.h>

#include "entry/pitchCountsEntry.h"
#include "entry/pitchingRulesEntry.h"

namespace {

pitchRules varsity() {
  rulesRead read = readPitchRules(
      "name High school varsity\nrest 1-30 0\nrest 31-50 1\nrest 51-75 2\nrest 76-105 3\n"
      "daily-maximum 105\nfinish-batter yes\nconsecutive-days 2 1\n");
  EXPECT_TRUE(read.ok()) << read.problem;
  return read.rules;
}

TEST(PitchingRulesFields, ARuleGoesIntoTheFieldsAndBackUnchanged) {
  rulesFields fields = fieldsOf(varsity());
  EXPECT_EQ(fields.upTo, (std::vector<std::uint16_t>{30, 50, 75, 105}));
  EXPECT_EQ(fields.days, (std::vector<std::uint16_t>{0, 1, 2, 3}));
  // The dialog gives all of its rows; the empty ones end the table.
  fields.upTo.resize(pitchRules::rangesMax, 0);
  fields.days.resize(pitchRules::rangesMax, 0);
  fields.name = "  High school varsity ";
  const rulesFromFields back = rulesOf(fields);
  EXPECT_EQ(back.problem, "");
  EXPECT_EQ(back.rules, varsity());
}

TEST(PitchingRulesFields, EachFaultHasItsSentence) {
  const struct {
    const char* what;
    void (*change)(rulesFields&);
    const char* problem;
  } cases[] = {
      {"no name", [](rulesFields& f) { f.name = "   "; }, "Name the rules."},
      {"no first row", [](rulesFields& f) { f.upTo[0] = 0; }, "The first row needs the pitches it goes up to."},
      {"a row not above the one before", [](rulesFields& f) { f.upTo[2] = 50; },
       "Row 3 must go up to more pitches than row 2."},
      {"one day in a row", [](rulesFields& f) { f.daysInARow = 1; }, "Days in a row is 0 or 2 to 7."},
      {"a maximum below the first row", [](rulesFields& f) { f.dailyMaximum = 20; },
       "The daily maximum is below the first range of pitches."},
  };
  for (const auto& c : cases) {
    rulesFields fields = fieldsOf(varsity());
    c.change(fields);
    EXPECT_EQ(rulesOf(fields).problem, c.problem) << c.what;
  }
  // A table cut short by an empty row keeps the rows before it; no rule of
  // days in a row keeps no rest after them.
  rulesFields fields = fieldsOf(varsity());
  fields.upTo[2] = 0;
  fields.daysInARow = 0;
  const rulesFromFields cut = rulesOf(fields);
  ASSERT_EQ(cut.problem, "");
  EXPECT_EQ(cut.rules.rest, (std::vector<restRange>{{1, 30, 0}, {31, 50, 1}}));
  EXPECT_EQ(cut.rules.restAfterRow, 0);
}

TEST(PitchCountsList, ALineForEachPitcher) {
  EXPECT_EQ(pitchCountLine("Baker, Tom", true, 87, 24), "Baker, Tom                 Ours        87   24");
  EXPECT_EQ(pitchCountLine("#12 Jones", false, 105, 9), "#12 Jones                  Theirs     105    9");
  EXPECT_EQ(pitchCountLine("Featherstonehaugh-Smythe, Bartholomew", true, 5, 1),
            "Featherstonehaugh-Smythe,  Ours         5    1");
}

}  // namespace
