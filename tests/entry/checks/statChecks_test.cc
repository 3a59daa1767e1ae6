// The cross-field checks of the statistics dialogs: which figures are
// refused, with which sentence, and which field gets the focus; the first
// failing check in the fixed order wins.

#include "entry/checks/statChecks.h"

#include <gtest/gtest.h>

#include <vector>
#include <optional>
#include <utility>

namespace {

using slotValues = std::vector<std::pair<std::size_t, std::uint16_t>>;

template <typename Record>
Record recordWith(slotValues values) {
  Record r{};
  for (auto [slot, v] : values) r[slot] = v;
  return r;
}

struct statCase {
  const char* what;
  slotValues values;
  std::optional<checkFailure> expected;
};

std::ostream& operator<<(std::ostream& os, const statCase& c) { return os << c.what; }

const char* const kHits = "The number of hits cannot be larger than the number of at bats.";
const char* const kExtraBase =
    "The number of doubles, triples, and home runs cannot be larger than the number of hits.";
const char* const kStrikeOuts = "The number of strike outs cannot be larger than the number of at bats.";
const char* const kStrikeOutsHits = "The number of strike outs and hits cannot be larger than the number of at bats.";
const char* const kCalled = "The number of called third strikes cannot be larger than the number of strike outs.";
const char* const kOnError =
    "The number of times reached base on error cannot be larger than the number of at bats.";
const char* const kStolen = "The number of stolen bases cannot be larger than the number of stolen base attempts.";
const char* const kOutsPitched = "The number of strike outs cannot be larger than the number of outs pitched.";

using namespace statSlot;

class hittingChecks : public ::testing::TestWithParam<statCase> {};

TEST_P(hittingChecks, refuseTheFirstFigureThatDoesNotFit) {
  EXPECT_EQ(checkHitting(recordWith<statRecord>(GetParam().values)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, hittingChecks,
    ::testing::Values(
        statCase{"all zero", {}, std::nullopt},
        statCase{"4 at bats, 2 hits, 2 strike outs", {{atBats, 4}, {hits, 2}, {strikeOuts, 2}}, std::nullopt},
        statCase{"4 at bats, 2 hits, 3 strike outs",
                 {{atBats, 4}, {hits, 2}, {strikeOuts, 3}},
                 checkFailure{kStrikeOutsHits, strikeOuts}},
        statCase{"hits above at bats", {{atBats, 2}, {hits, 3}}, checkFailure{kHits, hits}},
        statCase{"hits equal to at bats", {{atBats, 3}, {hits, 3}}, std::nullopt},
        statCase{"3 hits with 2 doubles and 2 home runs",
                 {{atBats, 5}, {hits, 3}, {doubles, 2}, {homeRuns, 2}},
                 checkFailure{kExtraBase, doubles}},
        statCase{"extra-base hits equal to hits",
                 {{atBats, 5}, {hits, 3}, {doubles, 1}, {triples, 1}, {homeRuns, 1}},
                 std::nullopt},
        statCase{"strike outs above at bats before hits count",
                 {{atBats, 2}, {strikeOuts, 3}},
                 checkFailure{kStrikeOuts, strikeOuts}},
        statCase{"hits checked before strike outs",
                 {{atBats, 1}, {hits, 2}, {strikeOuts, 9}},
                 checkFailure{kHits, hits}},
        statCase{"called third strikes above strike outs",
                 {{atBats, 3}, {strikeOuts, 1}, {calledThirdStrikes, 2}},
                 checkFailure{kCalled, calledThirdStrikes}},
        statCase{"reached on error above at bats", {{atBats, 1}, {reachedOnError, 2}},
                 checkFailure{kOnError, reachedOnError}},
        statCase{"reached on error equal to at bats", {{atBats, 2}, {reachedOnError, 2}}, std::nullopt},
        statCase{"stolen bases above attempts", {{stolenBaseAttempts, 1}, {stolenBases, 2}},
                 checkFailure{kStolen, stolenBases}},
        statCase{"stolen bases equal to attempts", {{stolenBaseAttempts, 2}, {stolenBases, 2}}, std::nullopt},
        statCase{"a sum that wraps in 16 bits is compared as it wraps",
                 {{atBats, 9}, {hits, 9}, {doubles, 65535}, {triples, 1}},
                 std::nullopt}));

TEST(catchingChecks, runnersCaughtMayNotPassStealAttempts) {
  EXPECT_EQ(checkCatching(recordWith<statRecord>({{stealAttempts, 3}, {runnersCaught, 3}})), std::nullopt);
  EXPECT_EQ(
      checkCatching(recordWith<statRecord>({{stealAttempts, 3}, {runnersCaught, 4}})),
      (checkFailure{"The number of runners caught cannot be larger than the number of steal attempts.", runnersCaught}))
      << "the focus goes to the first field the message names";
}

// Each message names its fields, so that its box can leave them in view:
// the focused one first, then the others.
TEST(statChecks, eachFailureNamesTheFieldsItsSentenceSpeaksOf) {
  auto named = [](const std::optional<checkFailure>& f) {
    std::vector<std::size_t> slots{f->slot};
    slots.insert(slots.end(), f->alsoNamed.begin(), f->alsoNamed.end());
    return slots;
  };
  EXPECT_EQ(named(checkHitting(recordWith<statRecord>({{atBats, 3}, {hits, 3}, {doubles, 4}}))),
            (std::vector<std::size_t>{doubles, triples, homeRuns, hits}));
  EXPECT_EQ(named(checkCatching(recordWith<statRecord>({{runnersCaught, 1}}))),
            (std::vector<std::size_t>{runnersCaught, stealAttempts}));
  EXPECT_EQ(named(checkPitching(recordWith<statRecord>({{pitchStrikeOuts, 1}}))),
            (std::vector<std::size_t>{pitchStrikeOuts, fullInnings, thirdInnings}));
  EXPECT_EQ(named(checkOpponent(recordWith<opntStatRecord>({{opntSlot::opHits, 1}}))),
            (std::vector<std::size_t>{opntSlot::opAtBats, opntSlot::opHits}));
}

class pitchingChecks : public ::testing::TestWithParam<statCase> {};

TEST_P(pitchingChecks, refuseTheFirstFigureThatDoesNotFit) {
  EXPECT_EQ(checkPitching(recordWith<statRecord>(GetParam().values)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, pitchingChecks,
    ::testing::Values(
        statCase{"2 innings and a third, 7 strike outs",
                 {{fullInnings, 2}, {thirdInnings, 1}, {pitchStrikeOuts, 7}},
                 std::nullopt},
        statCase{"2 innings and a third, 8 strike outs",
                 {{fullInnings, 2}, {thirdInnings, 1}, {pitchStrikeOuts, 8}},
                 checkFailure{kOutsPitched, pitchStrikeOuts}},
        statCase{"earned runs above runs", {{runsAllowed, 1}, {earnedRuns, 2}},
                 checkFailure{"The number of earned runs cannot be larger than the number of runs.", earnedRuns}},
        statCase{"first batters walked above walks", {{walksAllowed, 1}, {firstBatterWalks, 2}},
                 checkFailure{"The number of first batters walked cannot be larger than the number walks.",
                              firstBatterWalks}},
        statCase{"earned runs checked first",
                 {{earnedRuns, 1}, {firstBatterWalks, 1}, {pitchStrikeOuts, 1}},
                 checkFailure{"The number of earned runs cannot be larger than the number of runs.", earnedRuns}},
        statCase{"strike outs without an out pitched", {{pitchStrikeOuts, 1}},
                 checkFailure{kOutsPitched, pitchStrikeOuts}}));

using namespace opntSlot;

class opponentChecks : public ::testing::TestWithParam<statCase> {};

TEST_P(opponentChecks, refuseTheFirstFigureThatDoesNotFit) {
  EXPECT_EQ(checkOpponent(recordWith<opntStatRecord>(GetParam().values)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, opponentChecks,
    ::testing::Values(
        statCase{"all zero", {}, std::nullopt},
        statCase{"30 at bats with 31 hits", {{opAtBats, 30}, {opHits, 31}},
                 checkFailure{"The number of at bats cannot be less than the number of hits.", opAtBats}},
        statCase{"8 hits with 3 doubles, 3 triples and 3 home runs",
                 {{opAtBats, 30}, {opHits, 8}, {opDoubles, 3}, {opTriples, 3}, {opHomeRuns, 3}},
                 checkFailure{"The number of hits cannot be less than the number doubles, triples, and home runs.",
                              opHits}},
        statCase{"9 hits with 3 doubles, 3 triples and 3 home runs",
                 {{opAtBats, 30}, {opHits, 9}, {opDoubles, 3}, {opTriples, 3}, {opHomeRuns, 3}},
                 std::nullopt},
        statCase{"stolen bases above attempts", {{opStolenBaseAttempts, 2}, {opStolenBases, 3}},
                 checkFailure{"The number of steal attempts cannot be less than the number of stolen bases.",
                              opStolenBaseAttempts}},
        statCase{"runners caught above steal attempts", {{opStealAttempts, 2}, {opRunnersCaught, 3}},
                 checkFailure{"The number of steal attempts cannot be less than the number of runners caught.",
                              opStealAttempts}},
        statCase{"earned runs above runs", {{opRunsAllowed, 2}, {opEarnedRuns, 3}},
                 checkFailure{"The number of runs cannot be less than the number of earned runs.", opRunsAllowed}},
        statCase{"5 innings and 2 thirds, 17 strike outs",
                 {{opFullInnings, 5}, {opThirdInnings, 2}, {opPitchStrikeOuts, 17}},
                 std::nullopt},
        statCase{"5 innings and 2 thirds, 18 strike outs",
                 {{opFullInnings, 5}, {opThirdInnings, 2}, {opPitchStrikeOuts, 18}},
                 checkFailure{kOutsPitched, opPitchStrikeOuts}},
        statCase{"at bats checked before earned runs",
                 {{opAtBats, 1}, {opHits, 2}, {opEarnedRuns, 5}},
                 checkFailure{"The number of at bats cannot be less than the number of hits.", opAtBats}}));

TEST(outsPitched, countThreePerInningPlusTheThirdsIn16Bits) {
  EXPECT_EQ(outsPitched(2, 1), 7);
  EXPECT_EQ(outsPitched(99, 2), 299);
  EXPECT_EQ(outsPitched(21846, 0), 2);  // 65538 wraps to 2
}

}  // namespace
