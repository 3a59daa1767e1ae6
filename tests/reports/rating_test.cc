#include "reports/rating.h"

#include <gtest/gtest.h>

#include <sstream>

#include "slotValues.h"

namespace {

using namespace statSlot;

struct ratingCase {
  const char* what;
  statRecord stats;
  int rating;
};

TEST(CalculateRating, DefaultWeights) {
  const ratingCase cases[] = {
      {"all zeros", statRecord{}, 0},
      {"run, two hits, a double, a strike-out",
       playerSlots({{runs, 1}, {hits, 2}, {doubles, 1}, {strikeOuts, 1}}), 3},
      // at bats and innings carry no weight
      {"at bats and innings only",
       playerSlots({{atBats, 4}, {fullInnings, 3}, {thirdInnings, 2}}), 0},
      // complete game 2, win 3, no earned runs in a complete game 3
      {"complete-game win without earned runs", playerSlots({{completeGame, 1}, {win, 1}}), 8},
      // earned runs -1 each; one in a complete game earns 2
      {"complete game, 1 ER", playerSlots({{completeGame, 1}, {earnedRuns, 1}}), 2 - 1 + 2},
      {"complete game, 3 ER", playerSlots({{completeGame, 1}, {earnedRuns, 3}}), 2 - 3 + 1},
      {"complete game, 4 ER: no bonus", playerSlots({{completeGame, 1}, {earnedRuns, 4}}), 2 - 4},
      {"complete game, 5 ER: no bonus", playerSlots({{completeGame, 1}, {earnedRuns, 5}}), 2 - 5},
      {"6 ER, not complete", playerSlots({{earnedRuns, 6}}), -6 - 1},
      {"6 ER, complete", playerSlots({{completeGame, 1}, {earnedRuns, 6}}), 2 - 6 - 1},
      {"0 ER, not complete: no bonus", playerSlots({{win, 1}}), 3},
      // caught stealing weighs 0 by default, steals 1
      {"3 attempts, 1 steal", playerSlots({{stolenBaseAttempts, 3}, {stolenBases, 1}}), 1},
      // steals against: attempts - caught, weight -1; caught +1
      {"4 steal attempts, 1 caught", playerSlots({{stealAttempts, 4}, {runnersCaught, 1}}), 1 - 3},
      {"missed signal", playerSlots({{missedSignal, 2}}), -10},
  };
  for (const ratingCase& c : cases)
    EXPECT_EQ(calculateRating(c.stats, defaultRatingWeights()), c.rating) << c.what;
}

TEST(CalculateRating, EachWeightMultipliesItsOwnFigure) {
  // With a single weight of 1 and every figure distinct, the rating names
  // the figure that weight multiplies.
  statRecord s{};
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::uint16_t>(100 + i);
  s[earnedRuns] = 4;  // no bonus applies
  s[stolenBases] = 7;
  s[runnersCaught] = 9;
  const int expected[54] = {
      101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
      7,                                     // 15 steals
      100 + stolenBaseAttempts - 7,          // 16 attempts - steals
      118, 119, 120, 121, 122, 123,          // 17-22
      124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134,  // 23-33
      9,                                     // 34 runners caught
      100 + stealAttempts - 9,               // 35 attempts - caught
      139, 140, 4,                           // 36 hits, 37 runs, 38 earned runs
      0, 0, 0, 0,                            // 39-42 bonuses (none applies)
      142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152};  // 43-53
  for (std::size_t i = 0; i < 54; ++i) {
    ratingWeights w{};
    w[i] = 1;
    EXPECT_EQ(calculateRating(s, w), expected[i]) << "weight " << i;
  }
}

TEST(CalculateRating, WrapsAroundInSixteenBits) {
  ratingWeights w{};
  w[1] = 9;  // hits
  statRecord s = playerSlots({{hits, 4000}});  // 36000 does not fit a signed 16-bit number
  EXPECT_EQ(calculateRating(s, w), 36000 - 65536);
  w[1] = -9;
  EXPECT_EQ(calculateRating(s, w), -36000 + 65536);
  // more steals than attempts (damaged data) wraps like the 16-bit difference
  ratingWeights caught{};
  caught[16] = -1;
  EXPECT_EQ(calculateRating(playerSlots({{stolenBaseAttempts, 1}, {stolenBases, 3}}), caught), 2);
}

TEST(PlayerPitched, AnyPitchingSlot) {
  EXPECT_TRUE(playerPitched(playerSlots({{thirdInnings, 1}})));
  EXPECT_TRUE(playerPitched(playerSlots({{save, 1}})));
  EXPECT_FALSE(playerPitched(playerSlots({{atBats, 4}, {hits, 2}, {runnersCaught, 1}})));
  EXPECT_FALSE(playerPitched(statRecord{}));
}

}  // namespace
