#pragma once
// Who may pitch on a date, from the command line:
//
//   scoreloft pitchers [--team NAME] [--on YYYY-MM-DD]
//
// writes the Pitcher Availability report for the date (today when none is
// given) under the team's pitching rules. The team is named as for the
// reports (batchTeam::openNamed).

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "pitchers". 0 after the report; 1 when the
// team or its files cannot be read or it has no pitching rules (the
// reason on `err`); 2 after one line saying what is wrong with the
// arguments.
int runBatchPitchers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the form, for `scoreloft pitchers --help`.
std::string batchPitchersUsage();
