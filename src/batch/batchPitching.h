#pragma once
// What the command-line forms over pitch counts share: the team's pitch
// counts read beside its team file, and the pitches of every game of its
// schedule (from the plays, or as typed), with the storage messages on the
// error stream.

#include <iosfwd>
#include <memory>
#include <vector>

#include "batch/batchTeam.h"
#include "records/pitchSeason.h"
#include "storage/pitchCountFile.h"

struct teamPitching {
  std::unique_ptr<pitchCountFile> counts;
  std::vector<gamePitching> season;  // every game of the schedule, in schedule order
};

// Reads the pitch counts of the open team `opened`. False after the
// reason has been written to `err` (a file that cannot be read).
[[nodiscard]] bool readTeamPitching(batchTeam& opened, std::ostream& err, teamPitching& pitching);

// "The team has no pitching rules yet: choose them with Team > Pitching
// Rules." for a team whose coach has not chosen any.
extern const char* const kNoPitchingRules;
