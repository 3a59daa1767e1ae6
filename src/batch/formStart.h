#pragma once
// How the command-line forms start: the words after the form's name read
// into its arguments, and, for the forms over a whole season (the check and
// the exports), the team the arguments name opened from the current
// directory with the figures of every game of its schedule.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batchFlags.h"
#include "batch/batchTeam.h"
#include "reports/gameFigures.h"

// Reads a form's words into its arguments; nullopt, with `problem` saying
// in one sentence what is wrong, when they are malformed.
template <typename Arguments>
using formArgumentReader = std::optional<Arguments> (*)(const std::vector<std::string>& words, std::string& problem);

// The arguments `read` takes from `words`; nullopt after the problem has
// been written to `err` as usageProblem writes it (one diagnostic line and
// where to look for help). The form then ends with status 2.
template <typename Arguments>
std::optional<Arguments> readFormArguments(const std::vector<std::string>& words, formArgumentReader<Arguments> read,
                                           std::ostream& err) {
  std::string problem;
  std::optional<Arguments> parsed = read(words, problem);
  if (!parsed) usageProblem(err, problem);
  return parsed;
}

enum class formStart {
  ready,
  badArguments,  // the problem is on the error stream
  unreadable,    // the team or a game file could not be read (the reason is on the error stream)
};

// A form over the season of the team its arguments name (Arguments::team,
// a name or, for the directory's only team, none).
template <typename Arguments>
struct seasonForm {
  std::optional<Arguments> args;
  std::optional<batchTeam> opened;  // made once the arguments are read
  std::vector<gameFigures> season;  // every game of the schedule, in schedule order

  // Reads `words` with `read`, then opens the team with openTeamSeason. A
  // team left unnamed in a directory of several is a bad argument.
  [[nodiscard]] formStart start(const std::vector<std::string>& words, formArgumentReader<Arguments> read,
                                std::ostream& err) {
    args = readFormArguments(words, read, err);
    if (!args) return formStart::badArguments;
    opened.emplace();
    switch (openTeamSeason(*opened, std::optional<std::string>(args->team), err, season)) {
      case teamOpening::opened: return formStart::ready;
      case teamOpening::refused: return formStart::unreadable;
      case teamOpening::unnamed: usageProblem(err, opened->nameTheTeam()); return formStart::badArguments;
    }
    return formStart::unreadable;
  }
};
