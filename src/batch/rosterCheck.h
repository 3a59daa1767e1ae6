#pragma once
// The check of a game's records against the team's roster: every player on
// the roster has a record in every game's file (the program gives each one
// when he is added), and every record of a game belongs to a player of the
// roster. A record missing, or one of a name the roster does not know, is
// what a change that did not reach every file leaves, and it makes the
// player's figures go missing from the reports without a word.

#include <string>
#include <vector>

#include "records/playerList.h"
#include "reports/gameFigures.h"

// Every finding for `game` against `roster`, each one sentence ending with a
// full stop (without the game's label): first the roster's players the game
// has no record of, in roster order, then the game's records of players not
// on the roster, in the file's order. A player removed from the roster who
// is kept on it for his figures (inactive) may have no record in a game.
std::vector<std::string> rosterFindings(const playerList& roster, const gameFigures& game);
