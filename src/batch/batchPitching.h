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

// What a game file that cannot be read is to the read of the pitch counts:
// a failure, or a game passed over (the check, which goes over the games
// again and counts it there).
enum class unreadGames { failure, passedOver };

// Reads the pitch counts of the open team `opened`, the storage messages
// on `err` (the game directory names each game that cannot be read once).
// False when the pitch-count file cannot be read, or (`failure`) a game
// file cannot. With `passedOver` the games are read only when the team has
// pitching rules, none is kept, and one that cannot be read keeps its
// place without pitchers.
[[nodiscard]] bool readTeamPitching(batchTeam& opened, std::ostream& err, teamPitching& pitching,
                                    unreadGames games = unreadGames::failure);

// "The team has no pitching rules yet: choose them with Team > Pitching
// Rules." for a team whose coach has not chosen any.
extern const char* const kNoPitchingRules;
