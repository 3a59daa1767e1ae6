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

#include "batch/batchTeam.h"
#include "reports/gameFigures.h"

// Reads a form's words into its arguments; nullopt, with `problem` saying
// in one sentence what is wrong, when they are malformed.
template <typename Arguments>
using formArgumentReader = std::optional<Arguments> (*)(const std::vector<std::string>& words, std::string& problem);

// The arguments `read` takes from `words`; nullopt after the problem has
// been written to `err` as one line. The form then ends with status 2.
template <typename Arguments>
std::optional<Arguments> readFormArguments(const std::vector<std::string>& words, formArgumentReader<Arguments> read,
                                           std::ostream& err) {
  std::string problem;
  std::optional<Arguments> parsed = read(words, problem);
  if (!parsed) err << problem << '\n';
  return parsed;
}

enum class formStart {
  ready,
  badArguments,  // the problem is on the error stream
  unreadable,    // the team or a game file could not be read (the reason is on the error stream)
};

// A form over the season of the team its arguments name (Arguments::team),
// going over its games once, one at a time, with the storage messages on
// the error stream.
template <typename Arguments>
class seasonForm {
 public:
  std::optional<Arguments> args;
  std::optional<batchTeam> opened;  // made once the arguments are read

  // Reads `words` with `read`, then opens the team, its game directory
  // scanned by the schedule lines of each game file alone: the games are
  // read whole when they come, and none is kept.
  [[nodiscard]] formStart start(const std::vector<std::string>& words, formArgumentReader<Arguments> read,
                                std::ostream& err) {
    args = readFormArguments(words, read, err);
    if (!args) return formStart::badArguments;
    opened.emplace();
    sink_.emplace(err);
    guard_.emplace(*sink_);
    return opened->open(args->team, err, gameScan::scheduleLines) && !sink_->failed ? formStart::ready
                                                                                    : formStart::unreadable;
  }
  // After start: the games of the schedule.
  std::size_t scheduledGames() { return opened->games->getScheduleList().size(); }
  // After start: calls `use` with the figures of every game of the schedule
  // in schedule order, each game let go before the next is read. False when
  // a game file could not be read or is damaged (the reason is on the error
  // stream).
  [[nodiscard]] bool forEachGame(const std::function<void(gameFigures&&)>& use) {
    return forEachSeasonGame(*opened->games, seasonHold::letGo, use) && !sink_->failed;
  }

 private:
  std::optional<streamMessageSink> sink_;
  std::optional<ScopedMessageSink> guard_;
};
