#pragma once
// The exports of the command line, for spreadsheets and scripts:
//
//   scoreloft export players|games|player-games [--team NAME] [splits]
//   scoreloft export pitch-counts [--team NAME] [--opponent] [splits]
//
// CSV on standard output (csvExport.h) over the team's games, or the games
// the splits of gameSplits.h choose. The CSV is UTF-8 in every locale (a
// scheduled job's C locale too), so that every reader gets the same bytes.
// The team is named as for the reports (batchTeam::openNamed).

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "export". Returns 0 after writing the CSV to
// `out`; 1 after a refusal or a storage message on `err` (no such team, a
// file that cannot be read, splits that match no game); 2 after one line
// on `err` saying what is wrong with the arguments and where to look for
// help. Nothing reaches `out` unless the whole export does.
int runBatchExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the export form, for `scoreloft export --help`.
std::string batchExportUsage();
