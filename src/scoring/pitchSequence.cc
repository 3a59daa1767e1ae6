#include "scoring/pitchSequence.h"

namespace {

enum pitchKind : std::uint8_t { notPitch, ball, strike, foul, inPlay, unknown, awardedBall, awardedStrike, hitBatter };

// One entry per letter that means something in a sequence; everything else
// is a mark.
constexpr pitchKind kindOf(char c) {
  switch (c) {
    case 'B':
    case 'I':
    case 'P': return ball;
    case 'H': return hitBatter;
    case 'C':
    case 'S':
    case 'K':
    case 'L':
    case 'M':
    case 'O':
    case 'Q':
    case 'T': return strike;
    case 'F':
    case 'R': return foul;
    case 'X':
    case 'Y': return inPlay;
    case 'U': return unknown;
    case 'V': return awardedBall;
    case 'A': return awardedStrike;
    default: return notPitch;
  }
}

}  // namespace

pitchTally& pitchTally::operator+=(const pitchTally& other) {
  pitches = static_cast<std::uint16_t>(pitches + other.pitches);
  balls = static_cast<std::uint16_t>(balls + other.balls);
  strikes = static_cast<std::uint16_t>(strikes + other.strikes);
  return *this;
}

bool isPitch(char c) {
  const pitchKind kind = kindOf(c);
  return kind != notPitch && kind != awardedBall && kind != awardedStrike;
}

pitchTally countPitches(std::string_view sequence) {
  pitchTally tally;
  for (char c : sequence) {
    switch (kindOf(c)) {
      case ball:
      case hitBatter: ++tally.pitches, ++tally.balls; break;
      case strike:
      case foul:
      case inPlay: ++tally.pitches, ++tally.strikes; break;
      case unknown: ++tally.pitches; break;
      default: break;
    }
  }
  return tally;
}

ballStrikeCount countAfter(ballStrikeCount count, char c) {
  switch (kindOf(c)) {
    case ball:
    case awardedBall:
      if (count.balls < 3) ++count.balls;
      break;
    case strike:
    case awardedStrike:
      if (count.strikes < 2) ++count.strikes;
      break;
    case foul:
      if (count.strikes < 2) ++count.strikes;
      break;
    default: break;
  }
  return count;
}

ballStrikeCount countOf(std::string_view sequence) {
  ballStrikeCount count;
  for (char c : sequence) count = countAfter(count, c);
  return count;
}

char lastPitch(std::string_view sequence) {
  for (auto it = sequence.rbegin(); it != sequence.rend(); ++it)
    if (isPitch(*it)) return *it;
  return 0;
}
