#pragma once
// The pitches field of a play record: one letter per pitch (B ball, C called
// strike, S swinging strike, F foul, X put in play, ...) among marks that
// are not pitches (. a play not involving the batter, 1 2 3 a pickoff
// throw, > the runner going, * a pitch blocked by the catcher, + a throw by
// the catcher, N no pitch). One pass, no allocation.

#include <cstdint>
#include <string_view>

// What a run of pitches counts for a pitcher. Strikes are every strike
// thrown, fouls and balls in play included; balls are balls, intentional
// balls, pitchouts and hit batters. A pitch of unknown kind (U) counts as a
// pitch only. Automatic balls and strikes (V, A) are no pitches.
struct pitchTally {
  std::uint16_t pitches = 0, balls = 0, strikes = 0;
  pitchTally& operator+=(const pitchTally& other);
  friend bool operator==(const pitchTally&, const pitchTally&) = default;
};

// The balls and strikes a batter has, at most 3 and 2.
struct ballStrikeCount {
  std::uint8_t balls = 0, strikes = 0;
  friend bool operator==(const ballStrikeCount&, const ballStrikeCount&) = default;
};

// Whether the letter is a pitch thrown.
bool isPitch(char c);

// The pitches, balls and strikes of a sequence.
pitchTally countPitches(std::string_view sequence);

// The count after one more letter of a sequence: a foul leaves two strikes
// as they are; a foul bunt or a foul tip is a strike at any count.
ballStrikeCount countAfter(ballStrikeCount count, char c);

// The count a whole sequence leaves.
ballStrikeCount countOf(std::string_view sequence);

// The last pitch of a sequence, or 0 when it has none.
char lastPitch(std::string_view sequence);
