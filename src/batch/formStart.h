#pragma once
// How the command-line forms start: the words after the form's name read
// into its arguments, and, for the forms over a whole season (the check and
// the exports), the team the arguments name opened from the current
// directory, its games then given one at a time.

#include <functional>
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
// a name or, for the directory's only team, none), going over its games
// once, one at a time, with the storage messages on the error stream. A
// game file that cannot be read, or is damaged, ends the form (`stop`: an
// export must be whole), or is passed over, the other games still given
// (`passOver`: the check).
template <typename Arguments>
class seasonForm {
 public:
  explicit seasonForm(seasonFaults faults = seasonFaults::stop) : faults_(faults) {}

  std::optional<Arguments> args;
  std::optional<batchTeam> opened;  // made once the arguments are read

  // Reads `words` with `read`, then opens the team, its game directory
  // scanned by the schedule lines of each game file alone: the games are
  // read whole when they come, and none is kept. A team left unnamed in a
  // directory of several is a bad argument.
  [[nodiscard]] formStart start(const std::vector<std::string>& words, formArgumentReader<Arguments> read,
                                std::ostream& err) {
    args = readFormArguments(words, read, err);
    if (!args) return formStart::badArguments;
    opened.emplace();
    sink_.emplace(err);
    guard_.emplace(*sink_);
    switch (opened->openNamed(args->team, err, gameScan::scheduleLines)) {
      case teamOpening::opened: break;
      case teamOpening::refused: return formStart::unreadable;
      case teamOpening::unnamed: usageProblem(err, opened->nameTheTeam()); return formStart::badArguments;
    }
    return faults_ == seasonFaults::passOver || !sink_->failed ? formStart::ready : formStart::unreadable;
  }
  // After start: the games of the schedule.
  std::size_t scheduledGames() { return opened->games->getScheduleList().size(); }
  // After start: calls `use` with the figures of every game of the schedule
  // (or of those `wanted` chooses) in schedule order, each game let go
  // before the next is read. False when a game file could not be read or is
  // damaged, since start too (the reason is on the error stream); passing
  // over such games, the others have all been given.
  [[nodiscard]] bool forEachGame(const std::function<void(gameFigures&&)>& use, const seasonGameWanted& wanted = {}) {
    return forEachSeasonGame(*opened->games, seasonHold::letGo, use, faults_, wanted) && !sink_->failed;
  }

 private:
  seasonFaults faults_;
  std::optional<streamMessageSink> sink_;
  std::optional<ScopedMessageSink> guard_;
};
