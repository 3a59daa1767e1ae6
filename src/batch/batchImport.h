#pragma once
// The import of real play-by-play files, for a season kept elsewhere:
//
//   scoreloft import events --team NAME --code CODE [--from YYYY-MM-DD]
//                    [--to YYYY-MM-DD] FILE...
//
// Every game of the event files in which the team with the code CODE
// played (between the dates given), in date order, goes into the team NAME
// of the current directory (made when there is none: baseball, nine
// innings): its players onto the roster, the game into the schedule, its
// records into its play-by-play file and the figures of its replay into its
// game file (importPlan.h, importWrite.h). The same files imported again
// write nothing.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "import". Returns 0 when every game was
// imported; 1 when a game was refused (each with its file, line and
// reason), the team's limits left games out, no game matched, or a file
// could not be read or written (the reason on `err`; what was written
// before stays); 2 after one line on `err` saying what is wrong with the
// arguments. A line on `out` says what was imported.
int runBatchImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage of the import, for `scoreloft import --help`.
std::string batchImportUsage();

// The largest event file read: a whole season's file of one park is a few
// megabytes.
inline constexpr std::size_t kMostEventFileBytes = 64u << 20;
