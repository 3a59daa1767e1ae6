#pragma once
// The consistency check of the command line, for scripts and scheduled
// jobs:
//
//   scoreloft check [--team NAME] [--game N] [splits]
//
// Checks every game that has a score (or the Nth game of the schedule; the
// splits of gameSplits.h narrow either) with gameFindings and writes one
// line per finding, "Game 3, Apr 5 Tigers (Home): ...", nothing when the
// figures agree. A game file that cannot be read, or is damaged, is named
// on the error stream and the other games are still checked. The team is
// named as for the reports (batchTeam::openNamed).

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "check". Returns 0 when nothing was found, 1
// after writing the findings to `out`, 2 when the check could not run (a
// bad argument, no such team, no game to check) or a file could not be
// read: the reason on `err` (the findings of the games that could be read
// are still on `out`).
int runBatchCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the check form, for `scoreloft check --help`.
std::string batchCheckUsage();
