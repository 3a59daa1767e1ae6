// Pitch sequences: what a run of pitches counts for a pitcher and the
// count it leaves the batter, marks that are no pitches left out.
#include "scoring/pitchSequence.h"

#include <gtest/gtest.h>

namespace {

TEST(PitchSequence, CountsPitchesBallsAndStrikes) {
  const struct {
    const char* sequence;
    pitchTally tally;
    ballStrikeCount count;
    char last;
  } cases[] = {
      {"", {0, 0, 0}, {0, 0}, 0},
      {"BBCX", {4, 2, 2}, {2, 1}, 'X'},
      {"CFB*S", {4, 1, 3}, {1, 2}, 'S'},
      {"1*BSBBF>B", {6, 4, 2}, {3, 2}, 'B'},  // a pickoff throw, a blocked pitch, a runner going
      {"..BSSFX", {5, 1, 4}, {1, 2}, 'X'},    // plays not involving the batter
      {"CCFFFFT", {7, 0, 7}, {0, 2}, 'T'},    // fouls at two strikes, then a foul tip
      {"CCL", {3, 0, 3}, {0, 2}, 'L'},        // a foul bunt with two strikes
      {"IIII", {4, 4, 0}, {3, 0}, 'I'},       // intentional balls
      {"BBH", {3, 3, 0}, {2, 0}, 'H'},        // a hit batter counts as a ball thrown
      {"PQRY", {4, 1, 3}, {1, 2}, 'Y'},       // pitchouts
      {"UUN+3", {2, 0, 0}, {0, 0}, 'U'},      // unknown pitches, no pitch, a catcher's throw
      {"VBA", {1, 1, 0}, {2, 1}, 'B'},        // automatic balls and strikes are no pitches
      {"MOK", {3, 0, 3}, {0, 2}, 'K'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(countPitches(c.sequence), c.tally) << c.sequence;
    EXPECT_EQ(countOf(c.sequence), c.count) << c.sequence;
    EXPECT_EQ(lastPitch(c.sequence), c.last) << c.sequence;
  }
}

}  // namespace
