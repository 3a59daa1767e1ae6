#pragma once
// The batch form of the reports, for scripts:
//
//   scoreloft report roster|schedule|game|season-games|season-players|player-season|leaders
//                    [--team NAME] [--game N] [--player "Last, First"] [splits]
//
// The season reports take the splits of gameSplits.h; the leaders also take
// their qualifiers (batchLeaders.h). The report's word may be given in any
// case, --team may be left out when the directory holds one team, and a
// team or player name that differs from one of the files in case alone
// finds it (when only one does).
// The current directory is the data directory and holds SLRPTS.RPT, whose
// saved options (the defaults when there is none) choose what the report
// shows. Where the options say Select for games or players, every game or
// player is taken. The text written to `out` is byte for byte what the
// File destination receives: in a UTF-8 locale the report's Latin-1 text
// converted to UTF-8 after its layout, so its columns line up by character.
// The team and player names given are read as UTF-8 when they are UTF-8,
// else as Latin-1, in any locale (argumentFromOutside).

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "report". Returns 0 after writing the report
// to `out`; 1 after writing a refusal (the sentence the report command
// would show) or a storage message to `err`; 2 after writing what is wrong
// with the arguments, in one line, and where to look for help. Every line
// on `err` starts with "scoreloft: " but that last one. Nothing is written
// to `out` but the report.
// The text follows the current locale (see localeIsUtf8).
int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with the edge given: `utf8` set, the text is written as UTF-8;
// else as the program's bytes.
int runBatchReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool utf8);

// The usage of the batch form, for `scoreloft report --help`.
std::string batchReportUsage();
