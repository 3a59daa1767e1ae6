#include "batch/batchCheck.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "batch/rosterCheck.h"
#include "reports/gameCheck.h"

namespace {

struct checkArguments {
  std::string team;
  std::optional<std::string> game;
  gameSplits splits;
};

std::optional<checkArguments> parseCheckArguments(const std::vector<std::string>& args, std::string& problem) {
  batchFlags flags;
  if (!readBatchFlags(args, 0, {"--team", "--game"}, true, "The check", flags, problem)) return std::nullopt;
  if (!flags.has("--team")) {
    problem = "Name the team with --team.";
    return std::nullopt;
  }
  checkArguments parsed{flags["--team"], std::nullopt, flags.splits};
  if (flags.has("--game")) parsed.game = flags["--game"];
  return parsed;
}

}  // namespace

std::string batchCheckUsage() { return std::string("usage: scoreloft check --team NAME [--game N] ") + kSplitUsage; }

int runBatchCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  seasonForm<checkArguments> form;
  if (form.start(args, parseCheckArguments, err) != formStart::ready) return 2;
  const checkArguments& parsed = *form.args;
  const std::size_t scheduled = form.scheduledGames();
  const std::size_t number = parsed.game ? batchGameNumber(*parsed.game) : 0;
  const bool numberFits = !parsed.game || (number != 0 && number <= scheduled);
  const std::size_t first = parsed.game ? number - 1 : 0, last = parsed.game ? number : scheduled;

  // The findings a game at a time: each game is let go once checked.
  std::ostringstream text;
  bool found = false, anyGame = false;
  std::size_t g = 0;
  const bool read = form.forEachGame([&](gameFigures&& game) {
    const std::size_t at = g++;
    if (!numberFits || at < first || at >= last || !parsed.splits.matches(game.item)) return;
    anyGame = true;
    std::vector<std::string> findings = gameFindings(game);
    for (std::string& finding : rosterFindings(form.opened->team.getPlayerList(), game))
      findings.push_back(std::move(finding));
    for (const std::string& finding : findings) {
      text << gameLabel(game.item) << ": " << finding << '\n';
      found = true;
    }
  });
  if (!read) return 2;
  if (!numberFits) {
    err << "There is no game " << *parsed.game << " in the schedule; it has " << scheduled << ".\n";
    return 2;
  }
  if (!anyGame) {
    err << kNoSplitGames << '\n';
    return 2;
  }
  if (!writeBatchText(out, err, text.str(), form.opened->utf8, "Unable to write the findings.")) return 2;
  return found ? 1 : 0;
}
