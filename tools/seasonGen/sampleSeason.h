// The sample season of make demo: a high-school baseball team of 15 players
// and a 24-game schedule over two calendar years, played out plate
// appearance by plate appearance (see gameSim.h), so that every figure
// passes the program's entry checks and agrees with the rest of its game.
// Conference, nonconference and tournament games at home, away and at
// neutral sites; one extra-inning game, one tie, two games not yet played.
#pragma once

#include <string>

inline constexpr const char* sampleTeamName = "Lakeside Loons";
inline constexpr int sampleGames = 24;

// Writes the team file and the game files into `directory`, which must
// exist, replacing files of the same names. The same files every time.
// Returns 0, or 2 when a file could not be written (its message has been
// shown through the message sink).
int makeSampleSeason(const std::string& directory);
