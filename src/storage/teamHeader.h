#pragma once
// The three header lines of a team file: the marker byte and the reserved
// number, the innings per game and the team type, and the team name.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "records/textCursor.h"

struct teamHeader {
  static constexpr char newFileMarker = '\xE0';

  char marker = newFileMarker;  // written back as it was read
  std::uint16_t reserved = 0;   // written back as it was read
  std::uint16_t innings = 0;
  std::uint16_t teamType = 0;   // 0 baseball, 1 softball
  std::string teamName;         // at most 26 characters
};

// Reads the three lines. Returns false when they cannot all be read (the
// stream ends, or a number is missing); the header then holds what was read.
bool readTeamHeader(std::istream& in, teamHeader& header);
bool readTeamHeader(textCursor& in, teamHeader& header);
void writeTeamHeader(std::ostream& out, const teamHeader& header);
