#pragma once
// Substitutions as the scorer types them on the scorebook screen's input
// line, and the players they name:
//   PH Adams           a pinch hitter for the batter due
//   PR2 Adams, PR 2 Adams   a pinch runner for the runner on second
//   SS Adams, 6 Adams  a fielder at a position (P C 1B 2B 3B SS LF CF RF DH)
// Our players are the active players of the roster, named by their
// display name ("Adams, Al"), first and last name ("Al Adams"), last name
// alone when no other has it, or uniform number ("#12"), in any case. The
// other side's players are named as the scorer likes: a name or number the
// game already has for one of them is that player, any other a new one.

#include <string>
#include <string_view>
#include <vector>

#include "records/playerList.h"
#include "scoring/eventRecord.h"
#include "scoring/gameState.h"
#include "scoring/lineupRecords.h"

// A player named for a side: his id and his name in the records, or the
// sentence that says why the text names nobody.
struct namedPlayer {
  std::string id, name;
  std::string refusal;
  bool ok() const { return refusal.empty(); }
};

// The player `text` names for `team` of the game of `records` (now in
// `state`); `ours` is the side of the roster's players.
namedPlayer playerNamed(std::string_view text, side team, side ours, const gameState& state, const playerList& roster,
                        const std::vector<eventRecord>& records);

// A typed substitution: whether the text has the form of one, and then the
// change or the sentence that says why it names no player.
struct typedChange {
  bool isOne = false;
  substitution change;
  std::string refusal;
};

// Reads `typed` as a substitution for the game in `state`: a pinch hitter
// or runner for the side at bat, a fielder for the side in the field.
typedChange readTypedSubstitution(std::string_view typed, const gameState& state, side ours, const playerList& roster,
                                  const std::vector<eventRecord>& records);

// The typed form of a sub record in `state` (the state before it), as the
// scorer would type it again: "PH Adams, Al", "PR2 #12", "SS Lopez".
std::string typedFormOfSub(const gameState& state, const eventRecord& record, side ours, const playerList& roster);
