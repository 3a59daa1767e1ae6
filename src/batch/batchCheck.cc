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
  const std::vector<gameFigures>& season = form.season;

  std::size_t first = 0, last = season.size();
  if (parsed.game) {
    const std::size_t number = batchGameNumber(*parsed.game);
    if (number == 0 || number > season.size()) {
      err << "There is no game " << *parsed.game << " in the schedule; it has " << season.size() << ".\n";
      return 2;
    }
    first = number - 1;
    last = number;
  }
  std::ostringstream text;
  bool found = false, anyGame = false;
  for (std::size_t g = first; g < last; ++g) {
    if (!parsed.splits.matches(season[g].item)) continue;
    anyGame = true;
    std::vector<std::string> findings = gameFindings(season[g]);
    for (std::string& finding : rosterFindings(form.opened->team.getPlayerList(), season[g]))
      findings.push_back(std::move(finding));
    for (const std::string& finding : findings) {
      text << gameLabel(season[g].item) << ": " << finding << '\n';
      found = true;
    }
  }
  if (!anyGame) {
    err << kNoSplitGames << '\n';
    return 2;
  }
  if (!writeBatchText(out, err, text.str(), form.opened->utf8, "Unable to write the findings.")) return 2;
  return found ? 1 : 0;
}
