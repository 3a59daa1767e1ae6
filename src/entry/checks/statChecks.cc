#include "entry/checks/statChecks.h"

namespace {

using u16 = std::uint16_t;

u16 sum(u16 a, u16 b) { return static_cast<u16>(a + b); }
u16 sum(u16 a, u16 b, u16 c) { return sum(sum(a, b), c); }

}  // namespace

std::uint16_t outsPitched(std::uint16_t fullInnings, std::uint16_t thirdInnings) {
  return sum(static_cast<u16>(fullInnings * 3), thirdInnings);
}

std::optional<checkFailure> checkHitting(const statRecord& s) {
  using namespace statSlot;
  if (s[hits] > s[atBats])
    return checkFailure{"The number of hits cannot be larger than the number of at bats.", hits};
  if (sum(s[doubles], s[triples], s[homeRuns]) > s[hits])
    return checkFailure{"The number of doubles, triples, and home runs cannot be larger than the number of hits.",
                        doubles};
  if (s[strikeOuts] > s[atBats])
    return checkFailure{"The number of strike outs cannot be larger than the number of at bats.", strikeOuts};
  if (sum(s[hits], s[strikeOuts]) > s[atBats])
    return checkFailure{"The number of strike outs and hits cannot be larger than the number of at bats.",
                        strikeOuts};
  if (s[calledThirdStrikes] > s[strikeOuts])
    return checkFailure{"The number of called third strikes cannot be larger than the number of strike outs.",
                        calledThirdStrikes};
  if (s[reachedOnError] > s[atBats])
    return checkFailure{"The number of times reached base on error cannot be larger than the number of at bats.",
                        reachedOnError};
  if (s[stolenBases] > s[stolenBaseAttempts])
    return checkFailure{"The number of stolen bases cannot be larger than the number of stolen base attempts.",
                        stolenBases};
  return std::nullopt;
}

std::optional<checkFailure> checkCatching(const statRecord& s) {
  using namespace statSlot;
  if (s[runnersCaught] > s[stealAttempts])
    return checkFailure{"The number of runners caught cannot be larger than the number of steal attempts.",
                        stealAttempts};
  return std::nullopt;
}

std::optional<checkFailure> checkPitching(const statRecord& s) {
  using namespace statSlot;
  if (s[earnedRuns] > s[runsAllowed])
    return checkFailure{"The number of earned runs cannot be larger than the number of runs.", earnedRuns};
  if (s[firstBatterWalks] > s[walksAllowed])
    return checkFailure{"The number of first batters walked cannot be larger than the number walks.",
                        firstBatterWalks};
  if (s[pitchStrikeOuts] > outsPitched(s[fullInnings], s[thirdInnings]))
    return checkFailure{"The number of strike outs cannot be larger than the number of outs pitched.",
                        pitchStrikeOuts};
  return std::nullopt;
}

std::optional<checkFailure> checkOpponent(const opntStatRecord& s) {
  using namespace opntSlot;
  if (s[opAtBats] < s[opHits])
    return checkFailure{"The number of at bats cannot be less than the number of hits.", opAtBats};
  if (sum(s[opDoubles], s[opTriples], s[opHomeRuns]) > s[opHits])
    return checkFailure{"The number of hits cannot be less than the number doubles, triples, and home runs.", opHits};
  if (s[opStolenBaseAttempts] < s[opStolenBases])
    return checkFailure{"The number of steal attempts cannot be less than the number of stolen bases.",
                        opStolenBaseAttempts};
  if (s[opStealAttempts] < s[opRunnersCaught])
    return checkFailure{"The number of steal attempts cannot be less than the number of runners caught.",
                        opStealAttempts};
  if (s[opRunsAllowed] < s[opEarnedRuns])
    return checkFailure{"The number of runs cannot be less than the number of earned runs.", opRunsAllowed};
  if (outsPitched(s[opFullInnings], s[opThirdInnings]) < s[opPitchStrikeOuts])
    return checkFailure{"The number of strike outs cannot be larger than the number of outs pitched.",
                        opPitchStrikeOuts};
  return std::nullopt;
}
