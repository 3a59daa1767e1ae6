#include "reports/rating.h"

namespace {

// Which statistic each weight multiplies; weights 16 and 35 multiply a
// difference and weights 39 to 42 are the bonuses, handled apart.
constexpr int kNoSlot = -1;
constexpr std::array<int, 54> kWeightSlot = {
    statSlot::runs, statSlot::hits, statSlot::doubles, statSlot::triples, statSlot::homeRuns,
    statSlot::walks, statSlot::runsBattedIn, statSlot::sacrifices, statSlot::strikeOuts,
    statSlot::calledThirdStrikes, statSlot::hitByPitch, statSlot::reachedOnError,
    statSlot::advancedRunner, statSlot::gameWinningHit, statSlot::qualityAtBats,
    statSlot::stolenBases,
    kNoSlot,  // 16: stolen base attempts - stolen bases
    statSlot::doublePlayBreakups, statSlot::headsUpRunning, statSlot::pickedOffBase,
    statSlot::failureToSlide, statSlot::missedSignal, statSlot::mentalMistakes,
    statSlot::infieldAssists, statSlot::outfieldAssists, statSlot::doublePlayAssists,
    statSlot::putOuts, statSlot::outstandingPlays, statSlot::fieldingErrors,
    statSlot::throwingErrors, statSlot::failureToBackup, statSlot::missedCutoff,
    statSlot::passedBalls, statSlot::pickoffAssists, statSlot::runnersCaught,
    kNoSlot,  // 35: steal attempts - runners caught
    statSlot::hitsAllowed, statSlot::runsAllowed, statSlot::earnedRuns,
    kNoSlot, kNoSlot, kNoSlot, kNoSlot,  // 39 to 42: bonuses
    statSlot::walksAllowed, statSlot::firstBatterWalks, statSlot::wildPitches,
    statSlot::hitBatters, statSlot::pitchStrikeOuts, statSlot::balks,
    statSlot::pitchPickoffAssists, statSlot::completeGame, statSlot::win, statSlot::loss,
    statSlot::save};

}  // namespace

const ratingWeights& defaultRatingWeights() {
  static const ratingWeights weights = {
      1,  1,  1,  2,  3,  1,  1,  1,  -1, -2,  // 0-9
      0,  0,  1,  2,  0,  1,  0,  1,  1,  -1,  // 10-19
      -1, -5, -1, 0,  2,  1,  0,  2,  -1, -1,  // 20-29
      -1, -1, -1, 1,  1,  -1, 0,  0,  -1, 3,   // 30-39
      2,  1,  -1, -1, -2, -1, 0,  1,  -1, 1,   // 40-49
      2,  3,  -3, 1};                          // 50-53
  return weights;
}

std::int16_t calculateRating(const statRecord& s, const ratingWeights& w) {
  // Unsigned arithmetic wraps modulo 2^32, and so modulo 65536 as well.
  unsigned sum = 0;
  for (std::size_t i = 0; i < kWeightSlot.size(); ++i) {
    if (kWeightSlot[i] == kNoSlot) continue;
    sum += static_cast<unsigned>(w[i]) * s[static_cast<std::size_t>(kWeightSlot[i])];
  }
  sum += static_cast<unsigned>(w[16]) *
         static_cast<std::uint16_t>(s[statSlot::stolenBaseAttempts] - s[statSlot::stolenBases]);
  sum += static_cast<unsigned>(w[35]) *
         static_cast<std::uint16_t>(s[statSlot::stealAttempts] - s[statSlot::runnersCaught]);

  std::uint16_t earned = s[statSlot::earnedRuns];
  bool complete = s[statSlot::completeGame] != 0;
  if (earned == 0 && complete)
    sum += static_cast<unsigned>(w[39]);
  else if (earned == 1 && complete)
    sum += static_cast<unsigned>(w[40]);
  else if (earned < 4 && complete)
    sum += static_cast<unsigned>(w[41]);
  else if (earned > 5)
    sum += static_cast<unsigned>(w[42]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(sum));
}

bool playerPitched(const statRecord& slots) {
  return anySlotSet(slots.data() + statSlot::firstPitching,
                    statSlot::count - statSlot::firstPitching);
}
