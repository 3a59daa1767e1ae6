#pragma once
// One of our players renamed in a game's records, as the roster renames
// him (Edit Player): the start and sub records of our side that carry his
// name as the roster joined it (eventNames.h) carry the new name, and his
// id follows the new names. The id stays as it is while its letters are
// still those the new names give (a first name corrected from "Jon" to
// "John" keeps "smitj002"); else it is made from the new names
// (playerIds.h), the ids of the game's other players taken. Every record
// that names him by his id (the plays, the decisions, earned runs, the
// adjustments) names him by the new one.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/playerName.h"
#include "scoring/eventRecord.h"
#include "scoring/gameState.h"

// Which side of a game's records is our team, from what the game file
// says: the home side at home, the visitors away; at a neutral site the
// side that batted first when we did (the visitors, unless the records'
// info,htbf,true says the home side batted first).
side ourSideOf(std::uint16_t location, bool weBattedFirst, std::span<const eventRecord> records);

struct renamedRecords {
  std::vector<eventRecord> records;
  bool changed = false;  // the player was in the records
  std::string problem;   // why the records cannot take the new names
  bool ok() const { return problem.empty(); }
};

// The records with our player called `oldName` ("Max Muncy") given the
// names `renamed`. Unchanged when no record of our side carries the name;
// refused when every id of the new names' letters is taken.
[[nodiscard]] renamedRecords renamePlayer(std::span<const eventRecord> records, side ours, std::string_view oldName,
                                          const playerName& renamed);

// The same over the lines of a play-by-play file, for the game whose file
// gives `location` and whether we batted first: the lines rewritten in
// place (true), or false with `problem` naming the line that is no record
// or why the new names cannot be taken.
[[nodiscard]] bool renamePlayerInLines(std::vector<std::string>& lines, std::uint16_t location, bool weBattedFirst,
                                       const playerName& before, const playerName& renamed, std::string& problem);
