#include "reports/batchCheck.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "reports/batchTeam.h"
#include "reports/gameCheck.h"
#include "reports/gameSplits.h"

namespace {

struct checkArguments {
  std::string team;
  std::optional<std::string> game;
  gameSplits splits;
};

std::optional<checkArguments> parseCheckArguments(const std::vector<std::string>& args, std::string& problem) {
  checkArguments parsed;
  std::optional<std::string> team;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (isSplitOption(flag)) {
      if (i + 1 >= args.size()) {
        problem = flag + " needs a value.";
        return std::nullopt;
      }
      if (!takeSplitOption(flag, args[++i], parsed.splits, problem)) return std::nullopt;
      continue;
    }
    std::optional<std::string>* slot = flag == "--team" ? &team : flag == "--game" ? &parsed.game : nullptr;
    if (slot == nullptr) {
      problem = "The check does not take \"" + flag + "\".";
      return std::nullopt;
    }
    if (slot->has_value()) {
      problem = flag + " is given twice.";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      problem = flag + " needs a value.";
      return std::nullopt;
    }
    *slot = args[++i];
  }
  if (!team) {
    problem = "Name the team with --team.";
    return std::nullopt;
  }
  parsed.team = *team;
  return parsed;
}

// N of --game: a whole number from 1 on, or 0 when it is not one.
std::size_t gameNumber(const std::string& text) {
  if (text.empty() || text.size() > 3) return 0;
  std::size_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

}  // namespace

std::string batchCheckUsage() { return std::string("usage: scoreloft check --team NAME [--game N] ") + kSplitUsage; }

int runBatchCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string problem;
  std::optional<checkArguments> parsed = parseCheckArguments(args, problem);
  if (!parsed) {
    err << problem << '\n';
    return 2;
  }
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  batchTeam opened;
  if (opened.open(parsed->team, err) != 0) return 2;
  std::vector<gameFigures> season;
  if (!readSeasonFigures(*opened.games, season) || sink.failed) return 2;

  std::size_t first = 0, last = season.size();
  if (parsed->game) {
    const std::size_t number = gameNumber(*parsed->game);
    if (number == 0 || number > season.size()) {
      err << "There is no game " << *parsed->game << " in the schedule; it has " << season.size() << ".\n";
      return 2;
    }
    first = number - 1;
    last = number;
  }
  std::ostringstream text;
  bool found = false, anyGame = false;
  for (std::size_t g = first; g < last; ++g) {
    if (!parsed->splits.matches(season[g].item)) continue;
    anyGame = true;
    for (const std::string& finding : gameFindings(season[g])) {
      text << gameLabel(season[g].item) << ": " << finding << '\n';
      found = true;
    }
  }
  if (!anyGame) {
    err << kNoSplitGames << '\n';
    return 2;
  }
  out << textForOutside(text.str(), opened.utf8);
  out.flush();
  if (!out) {
    err << "Unable to write the findings.\n";
    return 2;
  }
  return found ? 1 : 0;
}
