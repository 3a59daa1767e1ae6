#include "records/statRecord.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "records/textIo.h"

namespace {

const statSlotInfo kStatSlots[statSlot::count] = {
    {"atBats", "At Bats:", 9, "AB"},
    {"runs", "Runs:", 99, "R"},
    {"hits", "Hits:", 9, "H"},
    {"doubles", "Doubles:", 9, "2B"},
    {"triples", "Triples:", 9, "3B"},
    {"homeRuns", "Home Runs:", 9, "HR"},
    {"walks", "Walks:", 9, "BB"},
    {"runsBattedIn", "Runs Batted In:", 9, "RBI"},
    {"sacrifices", "Sacrifices:", 9, "Sac"},
    {"strikeOuts", "Strike Outs:", 9, "SO"},
    {"calledThirdStrikes", "Call Third Strikes:", 9, "CSO"},
    {"hitByPitch", "Hit by Pitch:", 9, "HP"},
    {"reachedOnError", "Reached Base on Error:", 9, "ROE"},
    {"advancedRunner", "Advanced Runner to 3rd:", 9, "AR"},
    {"gameWinningHit", "Game Winning Hit:", 1, "GWH"},
    {"qualityAtBats", "Quality at Bats:", 9, "QAB"},
    {"stolenBaseAttempts", "Stolen Base Attempts:", 9, "SBA"},
    {"stolenBases", "Stolen Bases:", 9, "SB"},
    {"doublePlayBreakups", "Double Play Breakups:", 9, "DPB"},
    {"headsUpRunning", "Heads Up Baserunning:", 9, "HUR"},
    {"pickedOffBase", "Picked Off Base:", 9, "POB"},
    {"failureToSlide", "Failure to Slide:", 9, "FS"},
    {"missedSignal", "Missed Signal:", 9, "MS"},
    {"mentalMistakes", "General Mental Mistake:", 9, "MM"},
    {"infieldAssists", "Infield Assists:", 99, "IA"},
    {"outfieldAssists", "Outfield Assists:", 99, "OA"},
    {"doublePlayAssists", "Double Play Assists:", 9, "DPA"},
    {"putOuts", "Put Outs:", 99, "PO"},
    {"outstandingPlays", "Outstanding Play:", 99, "OP"},
    {"fieldingErrors", "Fielding Errors:", 99, "FE"},
    {"throwingErrors", "Throwing Errors:", 99, "TE"},
    {"failureToBackup", "Failure to Backup Base:", 99, "FB"},
    {"missedCutoff", "Missed Cutoff Man:", 99, "MC"},
    {"passedBalls", "Pass Balls:", 99, "PB"},
    {"pickoffAssists", "Pickoff Assists:", 99, "POA"},
    {"stealAttempts", "Steal Attempts:", 99, "SA"},
    {"runnersCaught", "Runners Caught:", 99, "RC"},
    {"fullInnings", "Full Innings:", 99, "IP"},
    {"thirdInnings", "Third Innings:", 2, "IP"},
    {"hitsAllowed", "Hits:", 99, "H"},
    {"runsAllowed", "Runs:", 99, "R"},
    {"earnedRuns", "Earned Runs:", 99, "ER"},
    {"walksAllowed", "Walks:", 99, "BB"},
    {"firstBatterWalks", "Walked 1st Batter in Inning:", 99, "W1"},
    {"wildPitches", "Wild Pitches:", 99, "WP"},
    {"hitBatters", "Hit Batters:", 99, "HB"},
    {"pitchStrikeOuts", "Strike Outs:", 99, "SO"},
    {"balks", "Balks:", 99, "BK"},
    {"pitchPickoffAssists", "Pick Off Assists:", 99, "PA"},
    {"completeGame", "Complete Game:", 1, "CG"},
    {"win", "Won", 1, "W"},
    {"loss", "Lost", 1, "L"},
    {"save", "Save", 1, "S"},
};

const char* const kHitting = "Hitting/Baserunning:";
const char* const kFielding = "Fielding:";
const char* const kCatching = "Catching:";
const char* const kPitching = "Pitching:";

const opntSlotInfo kOpntSlots[opntSlot::count] = {
    {"opAtBats", kHitting, "At Bats:", 99},
    {"opRuns", kHitting, "Runs:", 99},
    {"opHits", kHitting, "Hits:", 99},
    {"opDoubles", kHitting, "Doubles:", 99},
    {"opTriples", kHitting, "Triples:", 99},
    {"opHomeRuns", kHitting, "Home Runs:", 99},
    {"opWalks", kHitting, "Walks:", 99},
    {"opRunsBattedIn", kHitting, "Runs Batted In:", 99},
    {"opSacrifices", kHitting, "Sacrifices:", 99},
    {"opStrikeOuts", kHitting, "Strike Outs:", 99},
    {"opHitByPitch", kHitting, "Hit by Pitch:", 99},
    {"opStolenBaseAttempts", kHitting, "Stolen Base Attempts:", 99},
    {"opStolenBases", kHitting, "Stolen Bases:", 99},
    {"opAssists", kFielding, "Assists:", 99},
    {"opPutOuts", kFielding, "Put Outs:", 99},
    {"opFieldingErrors", kFielding, "Fielding Errors:", 99},
    {"opThrowingErrors", kFielding, "Throwing Errors:", 99},
    {"opPassedBalls", kCatching, "Pass Balls:", 99},
    {"opStealAttempts", kCatching, "Steal Attempts:", 99},
    {"opRunnersCaught", kCatching, "Runners Caught:", 99},
    {"opFullInnings", kPitching, "Innings:", 99},
    {"opThirdInnings", kPitching, "1/3 Innings:", 2},
    {"opHitsAllowed", kPitching, "Hits:", 99},
    {"opRunsAllowed", kPitching, "Runs:", 99},
    {"opEarnedRuns", kPitching, "Earned Runs:", 99},
    {"opWalksAllowed", kPitching, "Walks:", 99},
    {"opWildPitches", kPitching, "Wild Pitches:", 99},
    {"opHitBatters", kPitching, "Hit Batters:", 99},
    {"opPitchStrikeOuts", kPitching, "Strike Outs:", 99},
    {"opBalks", kPitching, "Balks:", 99},
};

std::ostream& printSlots(std::ostream& os, const std::uint16_t* slots, std::size_t count,
                         const char* (*nameOf)(std::size_t)) {
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (slots[i] == 0) continue;
    os << (any ? " " : "") << nameOf(i) << '=' << slots[i];
    any = true;
  }
  if (!any) os << "all zero";
  return os;
}

}  // namespace

const statSlotInfo& statSlotInfoOf(std::size_t slot) { return kStatSlots[slot]; }
const opntSlotInfo& opntSlotInfoOf(std::size_t slot) { return kOpntSlots[slot]; }

void writeSlots(std::ostream& out, const std::uint16_t* slots, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) out << ' ';
    out << slots[i];
  }
  out << kLineEnd;
}

namespace {

template <class In>
bool readSlotsFrom(In& in, std::uint16_t* slots, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!readUnsigned(in, slots[i])) return false;
  skipLine(in);
  return true;
}

}  // namespace

bool readSlots(std::istream& in, std::uint16_t* slots, std::size_t count) { return readSlotsFrom(in, slots, count); }
bool readSlots(textCursor& in, std::uint16_t* slots, std::size_t count) {
  if (readUnsignedRun(in, slots, count) != count) return false;
  skipLine(in);
  return true;
}

bool anySlotSet(const std::uint16_t* slots, std::size_t count) {
  // Compared a block at a time: most players' records of a game are all 0.
  static constexpr std::uint16_t zeros[64] = {};
  while (count > 0) {
    const std::size_t n = count < 64 ? count : 64;
    if (std::memcmp(slots, zeros, n * sizeof *slots) != 0) return true;
    slots += n;
    count -= n;
  }
  return false;
}

std::ostream& printStatRecord(std::ostream& os, const statRecord& stats) {
  return printSlots(os, stats.data(), stats.size(),
                    [](std::size_t i) { return statSlotInfoOf(i).name; });
}

std::ostream& printOpntStatRecord(std::ostream& os, const opntStatRecord& stats) {
  return printSlots(os, stats.data(), stats.size(),
                    [](std::size_t i) { return opntSlotInfoOf(i).name; });
}
