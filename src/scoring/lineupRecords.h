#pragma once
// The records that open a game scored here (the id, its info and the two
// starting line-ups), the line-ups read back from them, and the sub record
// of each kind of substitution a scorer makes during the game.
//
// A line-up is nine batters, each with the position he starts at (1 to 9,
// or 10 for the designated hitter); with a designated hitter a tenth
// player pitches without batting. Our players' ids come from their names
// (playerIds.h); the other side's players are places in its line-up with
// an optional name or uniform number, and ids of their own ("opnt0001"),
// which no name can give.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/eventRecord.h"
#include "scoring/gameState.h"

struct lineupPlace {
  std::string id, name;
  std::uint8_t position = 0;  // 1 to 10
  friend bool operator==(const lineupPlace&, const lineupPlace&) = default;
};

struct lineupCard {
  std::array<lineupPlace, 9> batters;
  std::optional<lineupPlace> pitcher;  // the pitcher who does not bat, with a designated hitter
  friend bool operator==(const lineupCard&, const lineupCard&) = default;
};

struct gameHead {
  std::string gameId;          // "T001G004"
  std::string visitors, home;  // the teams' names
  std::string date;            // "2026/04/12"
  unsigned innings = 9;        // scheduled
};

// id, version, the info records, and the start records of the visitors'
// line-up and then the home side's.
std::vector<eventRecord> headRecords(const gameHead& head, const lineupCard& visitors, const lineupCard& home);

// The starting line-up of `team` in `records` (places without a player
// where the records have none).
lineupCard startingLineup(const std::vector<eventRecord>& records, side team);

// The sentence that says why a line-up cannot start a game, or "": a place
// without a player, a player twice, a position twice or missing, a
// designated hitter without a pitcher who does not bat (or the reverse).
std::string lineupFault(const lineupCard& card, const std::string& teamName);

// The position a scorer names: "SS" or "6" (any case), 1 to 10 ("DH" or
// 10); 0 for a text that is none.
std::uint8_t positionNumber(std::string_view text);

// An id for a player of the other side that `taken` does not hold.
std::string opponentId(std::span<const std::string> taken);
// Every id the records give a player.
std::vector<std::string> takenIds(const std::vector<eventRecord>& records);

// A substitution as the scorer makes it.
enum class substitutionKind : std::uint8_t { pinchHitter, pinchRunner, fielder };
struct substitution {
  side team = side::visitors;
  substitutionKind kind = substitutionKind::pinchHitter;
  std::uint8_t base = 0;      // a pinch runner: the base of the runner he runs for
  std::uint8_t position = 0;  // a fielder: the position he takes, 1 to 10
  std::uint8_t slot = 0;      // a fielder new to the game: the batting slot he takes (0: the one he must)
  std::string id, name;       // the player who comes in (or moves)
};

struct composedRecord {
  eventRecord record;
  std::string refusal;
  bool ok() const { return refusal.empty(); }
};

// The sub record of `change` in `state`, or why it cannot be made now. A
// pinch hitter bats for the batter due; a pinch runner takes the place of
// the runner on the base named; a fielder new to the game takes the batting
// slot of the player whose position he takes (none under a designated
// hitter), or the slot of the one player left without a position (a pinch
// hitter or runner who stays in the game).
composedRecord substitutionRecord(const gameState& state, const substitution& change);

// The slot a new fielder at `position` takes, as substitutionRecord gives
// it: 0 for none, -1 when it cannot be told.
int slotForFielder(const gameState& state, side team, std::uint8_t position);
