#pragma once
// The line-up a new scorebook opens with, so that the coach changes only
// what differs from it: the batting order of the last game scored, when
// every one of its players is still on the roster and active; else the
// first nine active players in roster order, each at a position his roster
// entry allows that is still free (pitcher, catcher, the infield 1B to SS,
// the outfield LF to RF), and the players left over at the positions left,
// 1 to 9 in order.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/playerList.h"
#include "scoring/eventRecord.h"
#include "scoring/lineupRecords.h"

// Our line-up as the line-ups dialog holds it: roster display names
// ("Adams, Al"; "" for an empty place) and positions (1 to 10).
struct rosterLineup {
  std::array<std::string, 9> names;
  std::array<std::uint8_t, 9> positions{};
  std::string pitcher;  // the pitcher who does not bat, with a designated hitter; "" for none
  friend bool operator==(const rosterLineup&, const rosterLineup&) = default;
};

rosterLineup lineupFromRoster(const playerList& roster);

// The starting line-up `card` of the last game scored, in roster names;
// nothing when one of its players is no active roster player now.
std::optional<rosterLineup> lineupFromCard(const lineupCard& card, const playerList& roster);

// A line-up as typed in the dialog: the names and the positions as text.
// For the other side a name is optional; for ours it is a roster display
// name.
struct typedLineup {
  std::array<std::string, 9> names;
  std::array<std::string, 9> positions;
  std::string pitcher;  // the pitcher who does not bat
  friend bool operator==(const typedLineup&, const typedLineup&) = default;
};

// The other side's line-up as the dialog opens it: nobody named, slot n at
// position n.
typedLineup unnamedLineup();

// The first position typed that names none ("Eagles: the position of slot
// 4 is none of P, C, 1B to SS, LF to RF or DH."), or "".
std::string positionFault(const typedLineup& lineup, const std::string& teamName);

// The positions as numbers; the pitcher who does not bat is kept only when
// some batter is the designated hitter or he is named.
rosterLineup rosterLineupOf(const typedLineup& lineup);
typedLineup typedLineupOf(const rosterLineup& lineup);

// The other side's card: ids from opnt0001 on, the names as typed; with a
// designated hitter, a pitcher who does not bat (named or not).
lineupCard opponentCard(const typedLineup& lineup);

// The card of the records for `lineup`: each player's name as the records
// write it and an id made from it, none of `taken` (which gets the ids
// made). A name the roster does not hold leaves its place empty.
lineupCard cardOf(const rosterLineup& lineup, const playerList& roster, std::vector<std::string>& taken);
