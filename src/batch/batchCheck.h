#pragma once
// The consistency check of the command line, for scripts and scheduled
// jobs:
//
//   scoreloft check --team NAME [--game N] [splits]
//
// Checks every game that has a score (or the Nth game of the schedule; the
// splits of gameSplits.h narrow either) with
// gameFindings and writes one line per finding, "Apr 5 Tigers (Home): ...",
// nothing when the figures agree.

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "check". Returns 0 when nothing was found, 1
// after writing the findings to `out`, 2 when the check could not run (a
// bad argument, no such team, a file that cannot be read): the reason on
// `err` and nothing on `out`.
int runBatchCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string batchCheckUsage();
