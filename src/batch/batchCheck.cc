#include "batch/batchCheck.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "reports/gameCheck.h"

namespace {

struct checkArguments {
  std::optional<std::string> team;
  std::optional<std::string> game;
  gameSplits splits;
};

std::optional<checkArguments> parseCheckArguments(const std::vector<std::string>& args, std::string& problem) {
  batchFlags flags;
  if (!readBatchFlags(args, 0, {"--team", "--game"}, true, "The check", flags, problem)) return std::nullopt;
  checkArguments parsed{std::nullopt, std::nullopt, flags.splits};
  if (flags.has("--team")) parsed.team = flags["--team"];
  if (flags.has("--game")) parsed.game = flags["--game"];
  return parsed;
}

}  // namespace

std::string batchCheckUsage() {
  return std::string(
             "Usage: scoreloft check [--team NAME] [--game N] [SPLITS]\n"
             "\n"
             "Lists, one line each, the figures of every game with a score (or of the Nth\n"
             "game of the schedule) that cannot all be true. Status 0 when nothing was\n"
             "found, 1 when something was, 2 when the check could not run or a game file\n"
             "could not be read (the other games are still checked). --team may be left\n"
             "out when the directory holds one team.\n") +
         kSplitUsage;
}

int runBatchCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Not a seasonForm: a game file that cannot be read ends no check.
  std::optional<checkArguments> parsed = readFormArguments(args, parseCheckArguments, err);
  if (!parsed) return 2;
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  batchTeam opened;
  switch (opened.openNamed(parsed->team, err)) {
    case teamOpening::opened: break;
    case teamOpening::refused: return 2;
    case teamOpening::unnamed: return usageProblem(err, opened.nameTheTeam());
  }
  gameFileMgr& games = *opened.games;
  gameFileMgr::reportScope oneRun(games);
  const std::vector<scheduleItem> schedule = games.getScheduleList();
  const std::size_t scheduled = schedule.size();

  std::size_t first = 0, last = scheduled;
  if (parsed->game) {
    const std::size_t number = batchGameNumber(*parsed->game);
    if (number == 0 || number > scheduled) {
      diagnostic(err) << "There is no game " << *parsed->game << " in the schedule; it has " << scheduled << ".\n";
      return 2;
    }
    first = number - 1;
    last = number;
  }
  std::ostringstream text;
  bool found = false, anyGame = false;
  for (std::size_t g = first; g < last; ++g) {
    if (!parsed->splits.matches(schedule[g])) continue;
    // A file that cannot be read, or is damaged, has been named on `err`
    // by its message; its figures are not checked.
    const int errorsBefore = sink.errorCount;
    std::shared_ptr<gameFile> game = games.seasonGameAt(g);
    if (!game || sink.errorCount != errorsBefore) continue;
    anyGame = true;
    const gameFigures figures = figuresOf(*game);
    for (const std::string& finding : gameFindings(figures)) {
      text << "Game " << g + 1 << ", " << gameLabel(figures.item) << ": " << finding << '\n';
      found = true;
    }
  }
  if (!anyGame && !sink.failed) {
    diagnostic(err) << (parsed->splits.any() ? std::string(kNoSplitGames) : games.noGamesText()) << '\n';
    return 2;
  }
  if (!writeBatchText(out, err, text.str(), opened.utf8, "Unable to write the findings.")) return 2;
  if (sink.failed) return 2;
  return found ? 1 : 0;
}
