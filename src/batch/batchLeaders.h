#pragma once
// The Season Leaders report of the command line, and the qualifier flags it
// shares with the web site:
//
//   scoreloft report leaders [--team NAME] [--pa-per-game X] [--ip-per-game X] [splits]
//
// The team is named as for the other reports (batchTeam::openNamed).
// The qualifiers are those saved with the report's options (SLRPTS.RPT of
// the current directory, or the defaults) unless a flag gives one for this
// run: plate appearances and innings per team game, with one decimal.

#include <iosfwd>
#include <string>
#include <vector>

#include "batch/batchFlags.h"
#include "reports/seasonLeaders.h"

// The two qualifier flags.
inline constexpr const char* kPlateAppearancesFlag = "--pa-per-game";
inline constexpr const char* kInningsFlag = "--ip-per-game";

// Takes the qualifier flags of `flags` into `qualifiers`. False with
// `problem` when one is not a number from 0 to 9.9 with one decimal.
bool takeQualifierFlags(const batchFlags& flags, leaderQualifiers& qualifiers, std::string& problem);

// `args` are the words after "report" ("leaders" first). The statuses and
// diagnostics of runBatchReport: 0 after the report, 1 after a refusal or a
// storage message on `err`, 2 after one line saying what is wrong with the
// arguments and where to look for help.
int runBatchLeaders(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool utf8);
