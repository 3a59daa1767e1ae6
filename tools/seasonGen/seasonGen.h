// The largest season the program keeps: 40 players and 40 games, every game
// played out plate appearance by plate appearance (gameSim.h), so that its
// figures agree with each other and with the line score as in the sample
// season and `scoreloft check` finds nothing in it. Used by the benchmarks
// and by make demo-big.
#pragma once

#include <string>

#include "seasonFiles.h"

inline constexpr int bigSeasonPlayers = 40;
inline constexpr int bigSeasonGames = 40;

struct seasonSpec {
  int games = bigSeasonGames;  // 0 to 40
  unsigned seed = 1996;        // the same seed gives the same files
  std::string teamName = "Lakeside Loons";
};

// The file names the season is written under.
inline constexpr const char* seasonTeamFileName = "SLTM001.SLT";

// Writes the team file (40 players: eight pitchers, four catchers, fourteen
// infielders, twelve outfielders and two designated hitters, taking turns
// so that each of them plays) and the game files (two games a week from
// March 2026, at home, away and at neutral sites, two of them in extra
// innings and one a tie) into |directory|, which must exist, replacing
// files of the same names. Each file is written once. Returns 0, or 2 when
// a file could not be written (its message has been shown through the
// message sink).
int makeSeason(const std::string& directory, const seasonSpec& spec = {});
