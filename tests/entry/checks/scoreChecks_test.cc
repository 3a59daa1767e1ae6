// The line score: the refused 0 to 0 final, the sum warnings, and the 40
// numbers stored from what was typed for either side batting first.

#include "entry/checks/scoreChecks.h"

#include <gtest/gtest.h>

namespace {

gameScores stored(std::initializer_list<std::pair<std::size_t, std::uint16_t>> values) {
  gameScores s{};
  for (auto [i, v] : values) s[i] = v;
  return s;
}

TEST(scoreChecks, aZeroToZeroFinalIsRefusedAnyOtherIsNot) {
  EXPECT_EQ(checkFinals({{1}, {2}, 0, 0}), std::optional<std::string_view>("A zero to zero game score cannot be entered."));
  EXPECT_EQ(checkFinals({{0}, {0}, 0, 1}), std::nullopt);
  EXPECT_EQ(checkFinals({{0}, {0}, 1, 0}), std::nullopt);
}

TEST(scoreChecks, atMostOneSumWarningTheTeamsFirst) {
  const char* team = "The team inning scores entered do not add up to the final score.";
  const char* opnt = "The opponent inning scores entered do not add up to the final score.";
  using namespace scoreIndex;
  struct {
    gameScores numbers;
    std::optional<std::string_view> warning;
  } cases[] = {
      {stored({{teamInning1, 2}, {teamInning1 + 2, 3}, {teamScore, 5}, {opntInning1, 3}, {opntScore, 3}}),
       std::nullopt},
      {stored({{teamInning1, 4}, {teamScore, 5}, {opntInning1, 3}, {opntScore, 3}}), team},
      {stored({{teamInning1, 4}, {teamScore, 5}, {opntInning1, 1}, {opntScore, 3}}), team},
      {stored({{teamInning1, 5}, {teamScore, 5}, {opntInning1 + 17, 1}, {opntScore, 3}}), opnt},
  };
  for (const auto& c : cases) EXPECT_EQ(inningSumWarning(c.numbers), c.warning);
}

TEST(scoreChecks, theBattedFirstSideIsTheUpperLineBothWays) {
  inningScores typed{{1, 0, 2}, {0, 3, 0}, 3, 4};  // upper 1 0 2 final 3, lower 0 3 0 final 4
  using namespace scoreIndex;
  gameScores away = scoresToStore(typed, 3, true);
  gameScores home = scoresToStore(typed, 3, false);
  EXPECT_EQ(away, stored({{innings, 3}, {battedFirst, 1}, {teamInning1, 1}, {teamInning1 + 2, 2}, {teamScore, 3},
                          {opntInning1 + 1, 3}, {opntScore, 4}}));
  EXPECT_EQ(home, stored({{innings, 3}, {teamInning1 + 1, 3}, {teamScore, 4}, {opntInning1, 1},
                          {opntInning1 + 2, 2}, {opntScore, 3}}));
  // And what the dialog shows for them again.
  for (bool first : {true, false}) {
    inningScores shown = scoresForDialog(first ? away : home, 3, first);
    EXPECT_EQ(scoreWords(shown), scoreWords(typed));
  }
}

TEST(scoreChecks, inningsNotPlayedAreStoredAsZero) {
  gameScores nine{};
  for (std::size_t i = 0; i < 9; ++i) nine[scoreIndex::teamInning1 + i] = nine[scoreIndex::opntInning1 + i] = 1;
  inningScores shown = scoresForDialog(nine, 7, true);
  EXPECT_EQ(shown.upper.size(), 7u);
  gameScores seven = scoresToStore(shown, 7, true);
  EXPECT_EQ(seven[scoreIndex::teamInning1 + 6], 1);
  EXPECT_EQ(seven[scoreIndex::teamInning1 + 7], 0);
  EXPECT_EQ(seven[scoreIndex::teamInning1 + 8], 0);
  EXPECT_EQ(seven[scoreIndex::opntInning1 + 8], 0);
}

TEST(scoreChecks, wordsRoundTripInTheDialogsOrder) {
  inningScores s{{1, 2}, {3, 4}, 5, 6};
  EXPECT_EQ(scoreWords(s), (std::vector<std::uint16_t>{1, 3, 2, 4, 5, 6}));
  inningScores back = scoresFromWords({1, 3, 2, 4, 5, 6}, 2);
  EXPECT_EQ(scoreWords(back), scoreWords(s));
}

}  // namespace
