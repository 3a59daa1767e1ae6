#pragma once
// The season's web site from the command line:
//
//   scoreloft web [--team NAME] --out DIR [--pa-per-game X] [--ip-per-game X] [splits]
//
// The team is named as for the reports (batchTeam::openNamed).
// Writes the pages (web/) into DIR as web/sitePublish.h says, with the
// columns of the Team Game and Player Season options saved in SLRPTS.RPT of
// the current directory and the leaders' qualifiers saved there (or given
// by the flags, batchLeaders.h). The splits of gameSplits.h choose the games.

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "web". Returns 0 after writing the site (one
// line on `out` saying where); 1 after a refusal or a failure on `err` (no
// such team, a file that cannot be read, splits that match no game, a
// folder that holds something else, a disk that fails); 2 after one line on
// `err` saying what is wrong with the arguments and where to look for help.
// Every line on `err` starts with "scoreloft: " but that last one.
int runBatchWeb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the web form, for `scoreloft web --help`.
std::string batchWebUsage();
