#pragma once
// The batch form of the reports, for scripts:
//
//   scoreloft report roster|schedule|game|season-games|season-players|player-season
//                    --team NAME [--game N] [--player "Last, First"] [splits]
//
// The season reports take the splits of gameSplits.h.
// The current directory is the data directory and holds SLRPTS.RPT, whose
// saved options (the defaults when there is none) choose what the report
// shows. Where the options say Select for games or players, every game or
// player is taken. The text written to `out` is byte for byte what the
// File destination receives.

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "report". Returns 0 after writing the report
// to `out`; 1 after writing a refusal (the sentence the report command
// would show) or a storage message to `err`; 2 after writing what is wrong
// with the arguments, in one line. Nothing is written to `out` but the
// report.
int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage line of the batch form.
std::string batchReportUsage();
