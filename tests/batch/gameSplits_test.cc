// The season splits of the command line: which games each option keeps,
// and the one-line refusals of malformed values.
#include "batch/gameSplits.h"

#include <gtest/gtest.h>

namespace {

gameSplits splitsOf(const std::vector<std::pair<std::string, std::string>>& options) {
  gameSplits splits;
  std::string problem;
  for (const auto& [flag, value] : options) EXPECT_TRUE(takeSplitOption(flag, value, splits, problem)) << problem;
  return splits;
}

TEST(GameSplits, EachOptionNarrowsTheGames) {
  const scheduleItem homeConference("03/14/25", "Central", locHome, gameConference);
  const scheduleItem awayTournament("12/31/25", "Westside", locAway, gameTournament);
  const scheduleItem neutralNewYear("01/01/26", "Lakeview", locNeutral, gameNonconference);
  const struct {
    std::vector<std::pair<std::string, std::string>> options;
    bool home, away, neutral;
  } cases[] = {
      {{}, true, true, true},
      {{{"--from", "2025-03-14"}}, true, true, true},
      {{{"--from", "2025-03-15"}}, false, true, true},
      {{{"--to", "2025-12-31"}}, true, true, false},
      {{{"--from", "2026-01-01"}, {"--to", "2026-01-01"}}, false, false, true},
      {{{"--at", "home"}}, true, false, false},
      {{{"--at", "home"}, {"--at", "neutral"}}, true, false, true},
      {{{"--type", "tournament"}}, false, true, false},
      {{{"--type", "conference"}, {"--at", "away"}}, false, false, false},
  };
  for (const auto& c : cases) {
    gameSplits splits = splitsOf(c.options);
    EXPECT_EQ(splits.matches(homeConference), c.home) << c.options.size();
    EXPECT_EQ(splits.matches(awayTournament), c.away) << c.options.size();
    EXPECT_EQ(splits.matches(neutralNewYear), c.neutral) << c.options.size();
  }
}

TEST(GameSplits, MalformedValuesSayWhatIsWrong) {
  const struct {
    std::vector<std::pair<std::string, std::string>> options;
    const char* problem;
  } cases[] = {
      {{{"--from", "2026-02-30"}}, "--from takes a date as YYYY-MM-DD, not \"2026-02-30\"."},
      {{{"--to", "4/5/26"}}, "--to takes a date as YYYY-MM-DD, not \"4/5/26\"."},
      {{{"--from", "2025-01-01"}, {"--from", "2025-02-01"}}, "--from is given twice."},
      {{{"--at", "road"}}, "--at takes home, away or neutral, not \"road\"."},
      {{{"--type", "league"}}, "--type takes conference, nonconference or tournament, not \"league\"."},
  };
  for (const auto& c : cases) {
    gameSplits splits;
    std::string problem;
    bool taken = true;
    for (const auto& [flag, value] : c.options) taken = takeSplitOption(flag, value, splits, problem);
    EXPECT_FALSE(taken);
    EXPECT_EQ(problem, c.problem);
  }
  gameSplits leap;
  std::string problem;
  EXPECT_TRUE(takeSplitOption("--to", "2028-02-29", leap, problem));
}

}  // namespace
