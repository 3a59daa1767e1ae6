// Generates the largest season the program keeps: 40 players and 40 games
// with figures in every statistic slot (the figures are in range but do not
// agree with each other). Used by the benchmarks and by make demo-big.
#pragma once

#include <string>

#include "seasonFiles.h"

struct seasonSpec {
  int players = 40;          // 0 to 40
  int games = 40;            // 0 to 40
  unsigned seed = 1996;      // the same seed gives the same files
  std::string teamName = "Lakeside Loons";
  int innings = 7;
  int teamType = 0;          // 0 baseball, 1 softball
};

// The file names the season is written under.
inline constexpr const char* seasonTeamFileName = "SLTM001.SLT";

// Writes the team file and the game files into |directory|, which must
// exist, replacing files of the same names. Returns 0, or 2 when a file
// could not be written (its message has been shown through the message sink).
int makeSeason(const std::string& directory, const seasonSpec& spec = {});
