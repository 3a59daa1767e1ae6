#pragma once
// A play as the scorer types it on the scorebook screen, and the play
// record the program keeps for it.
//
// The scorer types the play in the notation or in scorebook marks
// (scorebookMarks.h), after an optional account of the pitches:
//   "S8"            the play alone
//   "BCFX S8"       the pitches, one letter each (blanks between them are
//                   allowed: "B C F X S8")
//   "3-2 K"         the count when the play came
//   "6 K"           how many pitches, of no kind given
// The words in front are taken for pitches only when what follows them
// reads as a play, so that "K", "SB2" and "HP" alone stay plays.

#include <optional>
#include <string>
#include <string_view>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"

struct typedPlay {
  std::string pitches;  // the pitch letters, "UUUUUU" for a count of six pitches
  std::string count;    // "32" for a count typed as 3-2, else ""
  std::string event;    // the play in the notation's standard form
};

// Splits what was typed into its pitches and its play.
typedPlay readTypedPlay(std::string_view typed);

// The count while the scorer types the pitches of a time at bat, before
// the play: `before` (the count its earlier records left) with the pitches
// typed in front, or the count typed ("2-1"). Pitches count once a blank
// ends their word ("BC " is 1-1; "BC" may yet be the start of a play), or
// when a play follows them ("BC SB2"). None while no pitches are typed, or
// they are of no kind given ("6 K").
std::optional<ballStrikeCount> countBeingTyped(ballStrikeCount before, std::string_view typed);

// The play record for `typed`, made by the batter due up in `state`: the
// inning, the side at bat, the batter's id, the count and pitches, and the
// event with the usual advances written out (usualAdvances.h).
// `priorPitches` are the pitches of the record before it in the same time
// at bat (a steal during it), which the record repeats as the format wants.
// The record is not checked here: the replay refuses it with its reason.
eventRecord playRecordFor(const gameState& state, std::string_view typed, std::string_view priorPitches);

// What a scorer would type to make `record` again in `state` (the state
// before it): its own pitches and count in front, and the play without the
// advances the rules would fill in. `priorPitches` as for playRecordFor.
std::string typedFormOf(const gameState& state, const eventRecord& record, std::string_view priorPitches);
