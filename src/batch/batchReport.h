#pragma once
// The batch form of the reports, for scripts:
//
//   scoreloft report roster|schedule|game|season-games|season-players|player-season|leaders
//                    --team NAME [--game N] [--player "Last, First"] [splits]
//
// The season reports take the splits of gameSplits.h; the leaders also take
// their qualifiers (batchLeaders.h).
// The current directory is the data directory and holds SLRPTS.RPT, whose
// saved options (the defaults when there is none) choose what the report
// shows. Where the options say Select for games or players, every game or
// player is taken. The text written to `out` is byte for byte what the
// File destination receives: in a UTF-8 locale the report's Latin-1 text
// converted to UTF-8 after its layout, so its columns line up by character;
// the team and player names given are then read as UTF-8 too.

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "report". Returns 0 after writing the report
// to `out`; 1 after writing a refusal (the sentence the report command
// would show) or a storage message to `err`; 2 after writing what is wrong
// with the arguments, in one line. Nothing is written to `out` but the
// report.
// The names and the text follow the current locale (see localeIsUtf8).
int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with the edge given: `utf8` set, the names are read as UTF-8
// and the text written as UTF-8; else both are bytes as they are.
int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool utf8);

// The usage line of the batch form.
std::string batchReportUsage();
