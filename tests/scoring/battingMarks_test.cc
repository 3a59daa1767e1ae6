// The scorebook box of a time at bat, for each kind of play that ends one.
#include "scoring/battingMarks.h"

#include <gtest/gtest.h>

namespace {

TEST(BattingMarks, EachPlayThatEndsATimeAtBatHasItsScorebookMark) {
  const struct {
    const char* event;
    const char* mark;
  } cases[] = {
      {"K", "K"},
      {"K23", "K"},
      {"K+SB2", "K"},
      {"W", "BB"},
      {"W+WP.1-2", "BB"},
      {"IW", "IBB"},
      {"HP", "HBP"},
      {"C/E2", "CI"},
      {"S8", "S8"},
      {"S", "1B"},
      {"D7/L7D", "D7"},
      {"DGR", "2B"},
      {"T9.1-H", "T9"},
      {"HR/F78XD.2-H", "HR"},
      {"E6", "E6"},
      {"5E3", "E3"},
      {"FC6.1X2(64)", "FC6"},
      {"63", "6-3"},
      {"643", "6-4-3"},
      {"3/G", "G3"},
      {"3/BG", "G3"},
      {"8/F", "F8"},
      {"8", "F8"},
      {"6/L", "L6"},
      {"4/P", "P4"},
      {"7/F7LS", "F7"},
      {"54(1)/FO", "FC5"},
      {"64(1)3/GDP", "6-4-3DP"},
      {"3(B)3(1)/LDP", "3DP"},
      {"1643(1)3/GDP", "1643DP"},
      {"54(2)4(1)3/GTP", "5-4-3TP"},
      {"13/SH.1-2", "SAC1-3"},
      {"8/SF.3-H", "SF8"},
  };
  for (const auto& c : cases) {
    const notation::parsedEvent parsed = notation::parseEvent(c.event);
    ASSERT_TRUE(parsed.ok()) << c.event << ": " << parsed.error;
    EXPECT_EQ(battingMark(parsed.event, c.event), c.mark) << c.event;
  }
}

TEST(BattingMarks, APlayThatLeavesTheBatterAtBatHasNone) {
  for (const char* event : {"SB2", "WP.1-2", "FLE5", "NP", "PO1(13)"}) {
    const notation::parsedEvent parsed = notation::parseEvent(event);
    ASSERT_TRUE(parsed.ok()) << event;
    EXPECT_EQ(battingMark(parsed.event, event), "") << event;
  }
}

TEST(BattingMarks, TheListOfPlaysShowsTheMarkAndTheAdvances) {
  const struct {
    const char* event;
    const char* summary;
  } cases[] = {
      {"S8", "S8"},
      {"D7.2-H;1-3", "D7, 2-H;1-3"},
      {"S9.1X3(95)", "S9, 1X3(95)"},
      {"64(1)3/GDP.3-H(NR)", "6-4-3DP, 3-H(NR)"},
      {"K+SB2", "K+SB2"},
      {"SB2.1-3", "SB2.1-3"},
  };
  for (const auto& c : cases) {
    const notation::parsedEvent parsed = notation::parseEvent(c.event);
    ASSERT_TRUE(parsed.ok()) << c.event;
    EXPECT_EQ(playSummary(parsed.event, c.event), c.summary) << c.event;
  }
}

}  // namespace
