#include "entry/checks/statChecks.h"

namespace {

using u16 = std::uint16_t;

u16 sum(u16 a, u16 b) { return static_cast<u16>(a + b); }
u16 sum(u16 a, u16 b, u16 c) { return sum(sum(a, b), c); }

// One cross-field check: whether the figures fail it, and what to say then.
template <class Record>
struct rule {
  bool (*fails)(const Record&);
  checkFailure failure;
};

// The failure of the first rule, in their order, that the figures fail.
template <class Record, std::size_t N>
std::optional<checkFailure> firstFailure(const rule<Record> (&rules)[N], const Record& stats) {
  for (const rule<Record>& r : rules)
    if (r.fails(stats)) return r.failure;
  return std::nullopt;
}

}  // namespace

std::uint16_t outsPitched(std::uint16_t fullInnings, std::uint16_t thirdInnings) {
  return sum(static_cast<u16>(fullInnings * 3), thirdInnings);
}

std::optional<checkFailure> checkHitting(const statRecord& stats) {
  using namespace statSlot;
  static const rule<statRecord> rules[] = {
      {[](const statRecord& s) { return s[hits] > s[atBats]; },
       {"The number of hits cannot be larger than the number of at bats.", hits, {atBats}}},
      {[](const statRecord& s) { return sum(s[doubles], s[triples], s[homeRuns]) > s[hits]; },
       {"The number of doubles, triples, and home runs cannot be larger than the number of hits.",
        doubles,
        {triples, homeRuns, hits}}},
      {[](const statRecord& s) { return s[strikeOuts] > s[atBats]; },
       {"The number of strike outs cannot be larger than the number of at bats.", strikeOuts, {atBats}}},
      {[](const statRecord& s) { return sum(s[hits], s[strikeOuts]) > s[atBats]; },
       {"The number of strike outs and hits cannot be larger than the number of at bats.", strikeOuts, {hits, atBats}}},
      {[](const statRecord& s) { return s[calledThirdStrikes] > s[strikeOuts]; },
       {"The number of called third strikes cannot be larger than the number of strike outs.",
        calledThirdStrikes,
        {strikeOuts}}},
      {[](const statRecord& s) { return s[reachedOnError] > s[atBats]; },
       {"The number of times reached base on error cannot be larger than the number of at bats.",
        reachedOnError,
        {atBats}}},
      {[](const statRecord& s) { return s[stolenBases] > s[stolenBaseAttempts]; },
       {"The number of stolen bases cannot be larger than the number of stolen base attempts.",
        stolenBases,
        {stolenBaseAttempts}}},
  };
  return firstFailure(rules, stats);
}

std::optional<checkFailure> checkCatching(const statRecord& stats) {
  using namespace statSlot;
  static const rule<statRecord> rules[] = {
      {[](const statRecord& s) { return s[runnersCaught] > s[stealAttempts]; },
       {"The number of runners caught cannot be larger than the number of steal attempts.",
        runnersCaught,
        {stealAttempts}}},
  };
  return firstFailure(rules, stats);
}

std::optional<checkFailure> checkPitching(const statRecord& stats) {
  using namespace statSlot;
  static const rule<statRecord> rules[] = {
      {[](const statRecord& s) { return s[earnedRuns] > s[runsAllowed]; },
       {"The number of earned runs cannot be larger than the number of runs.", earnedRuns, {runsAllowed}}},
      {[](const statRecord& s) { return s[firstBatterWalks] > s[walksAllowed]; },
       {"The number of first batters walked cannot be larger than the number walks.",
        firstBatterWalks,
        {walksAllowed}}},
      {[](const statRecord& s) { return s[pitchStrikeOuts] > outsPitched(s[fullInnings], s[thirdInnings]); },
       {"The number of strike outs cannot be larger than the number of outs pitched.",
        pitchStrikeOuts,
        {fullInnings, thirdInnings}}},
  };
  return firstFailure(rules, stats);
}

std::optional<checkFailure> checkOpponent(const opntStatRecord& stats) {
  using namespace opntSlot;
  static const rule<opntStatRecord> rules[] = {
      {[](const opntStatRecord& s) { return s[opAtBats] < s[opHits]; },
       {"The number of at bats cannot be less than the number of hits.", opAtBats, {opHits}}},
      {[](const opntStatRecord& s) { return sum(s[opDoubles], s[opTriples], s[opHomeRuns]) > s[opHits]; },
       {"The number of hits cannot be less than the number doubles, triples, and home runs.",
        opHits,
        {opDoubles, opTriples, opHomeRuns}}},
      {[](const opntStatRecord& s) { return s[opStolenBaseAttempts] < s[opStolenBases]; },
       {"The number of steal attempts cannot be less than the number of stolen bases.",
        opStolenBaseAttempts,
        {opStolenBases}}},
      {[](const opntStatRecord& s) { return s[opStealAttempts] < s[opRunnersCaught]; },
       {"The number of steal attempts cannot be less than the number of runners caught.",
        opStealAttempts,
        {opRunnersCaught}}},
      {[](const opntStatRecord& s) { return s[opRunsAllowed] < s[opEarnedRuns]; },
       {"The number of runs cannot be less than the number of earned runs.", opRunsAllowed, {opEarnedRuns}}},
      {[](const opntStatRecord& s) { return outsPitched(s[opFullInnings], s[opThirdInnings]) < s[opPitchStrikeOuts]; },
       {"The number of strike outs cannot be larger than the number of outs pitched.",
        opPitchStrikeOuts,
        {opFullInnings, opThirdInnings}}},
  };
  return firstFailure(rules, stats);
}
