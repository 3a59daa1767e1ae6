#pragma once
// Each pitcher's pitches in a game scored play by play, for the pitch
// counts: the pitches of the sequences he threw (pitchSequence.h counts
// them), the batters he faced, and how many pitches he had thrown when his
// last batter came up (whether he reached a daily maximum while finishing
// that batter). A batter faced is a time at bat that ended while he was on
// the mound.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"
#include "scoring/pitchSequence.h"

struct pitcherPitches {
  side team = side::visitors;
  std::string id, name;  // "kersc001", "Clayton Kershaw" (the name may be empty)
  pitchTally tally;
  std::uint16_t battersFaced = 0;
  std::uint16_t beforeLastBatter = 0;
  friend bool operator==(const pitcherPitches&, const pitcherPitches&) = default;
};

struct gamePitchCounts {
  std::vector<pitcherPitches> pitchers;  // the visitors' in the order they pitched, then the home side's
  bool anySequence = false;              // some play gives its pitches
  std::uint32_t refusedLine = 0;         // the line of a record the replay refused; 0 when none
  std::string refusal;
  bool ok() const { return refusal.empty(); }
};

// The pitches of a game's records, replayed (replay.h). A record the replay
// refuses ends the count there, with its line and the sentence.
[[nodiscard]] gamePitchCounts countGamePitches(std::span<const eventRecord> records);
