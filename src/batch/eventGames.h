#pragma once
// The games of one team read from event files for the import: every game
// in which the team of a code played (as the visitors or at home) between
// two dates, each game's records read and replayed. A game whose records
// cannot all be read, or whose replay refuses a record, is left out, with
// the file, the line and the reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/eventRecord.h"
#include "scoring/gameBox.h"
#include "scoring/gameState.h"

// Which games are wanted.
struct eventSelection {
  std::string code;              // "LAN"
  std::optional<long> from, to;  // year * 10000 + month * 100 + day, both days in
};

struct eventGame {
  std::string file;        // as it was named
  std::uint32_t line = 0;  // the line of its id record
  long day = 0;            // year * 10000 + month * 100 + day
  std::vector<eventRecord> records;
  side ours = side::visitors;  // the side of the selection's team
  gameBox box;                 // the replay's figures
  std::string opponent;        // the other team's code
  gameState state;             // after its last record
  const gameInfo& info() const { return state.info; }
};

// What the files read held for the selection.
struct eventGamesRead {
  std::vector<eventGame> games;      // in the order of the files and within each file
  std::vector<std::string> refused;  // "2020LAN.EVN, line 120: Inning 3, bottom: there is no runner on second."
  std::vector<std::string> teams;    // the codes of every team the files hold games of, each once, sorted
};

// Reads the text of the event file `file` into `read`: each game (from an
// id record to the next) of the selection's team and dates is read and
// replayed; one of them that cannot be is refused with the line and why.
// A game of another team, or of other dates, is passed over unread beyond
// its info records.
void readEventGames(const std::string& file, std::string_view text, const eventSelection& wanted, eventGamesRead& read);

// The games in date order: by day, then by the game's number (info,number)
// of a doubleheader, then in the order they were read. The same game (id)
// read twice is taken once; when its records differ, the later one is
// refused.
void orderEventGames(eventGamesRead& read);

// The most innings a game file keeps; a longer game is refused.
inline constexpr unsigned kMostImportedInnings = 18;
