#pragma once
// Where each imported game goes in the team's schedule. The schedule tells
// games apart by date, opponent and place (not the year): the opponent is
// the other team's code, and the later games of a doubleheader against it
// carry their number, "SFN (2)", as the game-log seasons do. A game of the
// schedule with the same date (year too), opponent and place is the game
// imported again; one that differs only in its year keeps its description,
// and the imported game takes the next number.

#include <string>
#include <vector>

#include "records/scheduleItem.h"

struct importedDate {
  int year = 0, month = 0, day = 0;
  std::string opponent;  // the other team's code
  bool home = false;
};

struct schedulePlace {
  scheduleItem item;  // a new game's item (nonconference); the schedule's own for one there already
  std::string path;   // the game file of the schedule's game, or empty for a new game
};

// The places of `games`, in their order (their date order), against the
// schedule's `items` and their game files `paths` (side by side).
std::vector<schedulePlace> placeGames(const std::vector<importedDate>& games, const std::vector<scheduleItem>& items,
                                      const std::vector<std::string>& paths);
