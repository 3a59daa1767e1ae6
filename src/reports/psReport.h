#pragma once
// The player season report: one player's season game by game, with a
// heading, up to three tables with a totals and an averages line, and the
// abbreviation key.

#include <iosfwd>
#include <string>

#include "records/playerGameStats.h"
#include "reports/seasonLines.h"
#include "storage/reportRecords.h"

using psOptions = PSReport::words;

// Words 4, 5 and 6: the title naming the set of games (word 3), the team
// name and the player's display name.
void writeHeading(std::ostream& out, const psOptions& options, const std::string& teamName,
                  const std::string& playerName);

// Columns 8-35, 37-52 and 54-69 of the player's game lines, with the
// totals (word 70) and averages (word 71) lines. The pitching table lists
// the games he pitched and is left out when he pitched in none.
void writeHitStats(std::ostream& out, const psOptions& options, const playerGSList& games,
                   const seasonFigures& figures);
void writeFieldStats(std::ostream& out, const psOptions& options, const playerGSList& games,
                     const seasonFigures& figures);
void writePitchStats(std::ostream& out, const psOptions& options, const playerGSList& games,
                     const seasonFigures& figures);

// The key in the team game wording with the sections of words 7, 36 and 53.
void writePSAbbrKey(std::ostream& out, const psOptions& options);

// The whole report: heading, the included tables and the key.
void writePSReport(std::ostream& out, const psOptions& options, const std::string& teamName,
                   const std::string& playerName, const playerGSList& games,
                   const seasonFigures& figures);
