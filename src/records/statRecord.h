#pragma once
// The two statistic arrays: one player's figures in one game (53 slots) and
// the opponent's totals in one game (30 slots). Every dialog, report, total
// and rating indexes them by the slot names below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "records/textCursor.h"

using statRecord = std::array<std::uint16_t, 53>;
using opntStatRecord = std::array<std::uint16_t, 30>;

namespace statSlot {
enum : std::size_t {
  // hitting and running, 0 to 23
  atBats, runs, hits, doubles, triples, homeRuns, walks, runsBattedIn, sacrifices, strikeOuts,
  calledThirdStrikes, hitByPitch, reachedOnError, advancedRunner, gameWinningHit, qualityAtBats,
  stolenBaseAttempts, stolenBases, doublePlayBreakups, headsUpRunning, pickedOffBase,
  failureToSlide, missedSignal, mentalMistakes,
  // fielding, 24 to 32
  infieldAssists, outfieldAssists, doublePlayAssists, putOuts, outstandingPlays, fieldingErrors,
  throwingErrors, failureToBackup, missedCutoff,
  // catching, 33 to 36
  passedBalls, pickoffAssists, stealAttempts, runnersCaught,
  // pitching, 37 to 52
  fullInnings, thirdInnings, hitsAllowed, runsAllowed, earnedRuns, walksAllowed, firstBatterWalks,
  wildPitches, hitBatters, pitchStrikeOuts, balks, pitchPickoffAssists, completeGame, win, loss,
  save,
  count
};
inline constexpr std::size_t firstHitting = atBats, firstFielding = infieldAssists,
                             firstCatching = passedBalls, firstPitching = fullInnings;
}  // namespace statSlot

namespace opntSlot {
enum : std::size_t {
  // hitting
  opAtBats, opRuns, opHits, opDoubles, opTriples, opHomeRuns, opWalks, opRunsBattedIn,
  opSacrifices, opStrikeOuts, opHitByPitch, opStolenBaseAttempts, opStolenBases,
  // fielding
  opAssists, opPutOuts, opFieldingErrors, opThrowingErrors,
  // catching
  opPassedBalls, opStealAttempts, opRunnersCaught,
  // pitching
  opFullInnings, opThirdInnings, opHitsAllowed, opRunsAllowed, opEarnedRuns, opWalksAllowed,
  opWildPitches, opHitBatters, opPitchStrikeOuts, opBalks,
  count
};
}  // namespace opntSlot

static_assert(statSlot::count == std::tuple_size_v<statRecord>);
static_assert(opntSlot::count == std::tuple_size_v<opntStatRecord>);

// What the entry dialogs and reports show of a player slot.
struct statSlotInfo {
  const char* name;          // the slot's name in code, "atBats"
  const char* label;         // the entry dialog's field label, "At Bats:"
  std::uint16_t maxValue;    // the largest value the entry dialog accepts
  const char* abbreviation;  // the report column heading, "AB"
};
const statSlotInfo& statSlotInfoOf(std::size_t slot);

// What the opponent dialog shows of an opponent slot.
struct opntSlotInfo {
  const char* name;   // "opAtBats"
  const char* group;  // "Hitting/Baserunning:", "Fielding:", "Catching:" or "Pitching:"
  const char* label;  // "At Bats:"
  std::uint16_t maxValue;
};
const opntSlotInfo& opntSlotInfoOf(std::size_t slot);

// The record in its file form: the numbers separated by single blanks, then
// CR LF (no blank before it).
void writeSlots(std::ostream& out, const std::uint16_t* slots, std::size_t count);
// Reads `count` numbers (modulo 65536) and then the rest of their line.
// Returns false when a number is missing; the slots read so far are kept.
bool readSlots(std::istream& in, std::uint16_t* slots, std::size_t count);
bool readSlots(textCursor& in, std::uint16_t* slots, std::size_t count);

// True when any slot is not 0.
bool anySlotSet(const std::uint16_t* slots, std::size_t count);

// "atBats=3 hits=1" for the slots that are not 0 ("all zero" otherwise).
std::ostream& printStatRecord(std::ostream& os, const statRecord& stats);
std::ostream& printOpntStatRecord(std::ostream& os, const opntStatRecord& stats);
