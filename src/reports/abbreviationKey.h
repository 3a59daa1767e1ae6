#pragma once
// The abbreviation key that closes a statistic report: the abbreviations of
// the sections the report printed, two to a line.

#include <iosfwd>
#include <string>
#include <string_view>

#include "reports/statColumns.h"

struct keySections {
  bool hitting = false;
  bool fielding = false;
  bool pitching = false;
};

enum class keyWording {
  teamGame,    // team game and player season: "Loss", "Save", "Win"
  teamSeason,  // the two team season reports: "Losses", "Saves", "Wins"
};

// Writes nothing when no section is included; otherwise two empty lines,
// the indented "Abbreviation Key:" title, an empty line and each included
// section's title and lines, each section followed by an empty line.
void writeAbbrKey(std::ostream& out, keySections sections, keyWording wording);

// What `abbreviation` ("SLA") of `section` stands for, as the key says it
// ("Slugging Average"); empty when the key of the section does not have it.
std::string abbreviationMeaning(statSection section, std::string_view abbreviation, keyWording wording);
