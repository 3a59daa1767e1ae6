#include "reports/batchExport.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "reports/batchTeam.h"
#include "reports/csvExport.h"
#include "reports/gameFigures.h"
#include "reports/gameSplits.h"

namespace {

enum class exportKind { players, games, playerGames };

struct exportArguments {
  exportKind kind = exportKind::players;
  std::string team;
  gameSplits splits;
};

std::optional<exportArguments> parseExportArguments(const std::vector<std::string>& args, std::string& problem) {
  exportArguments parsed;
  if (args.empty()) {
    problem = "Name what to export: players, games or player-games.";
    return std::nullopt;
  }
  if (args[0] == "players") parsed.kind = exportKind::players;
  else if (args[0] == "games") parsed.kind = exportKind::games;
  else if (args[0] == "player-games") parsed.kind = exportKind::playerGames;
  else {
    problem = "There is no export called \"" + args[0] + "\"; there are players, games and player-games.";
    return std::nullopt;
  }
  std::optional<std::string> team;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag != "--team" && !isSplitOption(flag)) {
      problem = "The export does not take \"" + flag + "\".";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      problem = flag + " needs a value.";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    if (flag != "--team") {
      if (!takeSplitOption(flag, value, parsed.splits, problem)) return std::nullopt;
      continue;
    }
    if (team) {
      problem = "--team is given twice.";
      return std::nullopt;
    }
    team = value;
  }
  if (!team) {
    problem = "Name the team with --team.";
    return std::nullopt;
  }
  parsed.team = *team;
  return parsed;
}

}  // namespace

int runBatchExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string problem;
  std::optional<exportArguments> parsed = parseExportArguments(args, problem);
  if (!parsed) {
    err << problem << '\n';
    return 2;
  }
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  batchTeam opened;
  if (opened.open(parsed->team, err) != 0) return 1;
  std::vector<gameFigures> season;
  if (!readSeasonFigures(*opened.games, season) || sink.failed) return 1;
  if (parsed->splits.any()) {
    std::erase_if(season, [&](const gameFigures& game) { return !parsed->splits.matches(game.item); });
    if (season.empty()) {
      err << kNoSplitGames << '\n';
      return 1;
    }
  }
  std::ostringstream text;
  switch (parsed->kind) {
    case exportKind::players:
      writePlayersCsv(text, opened.team.getPlayerList(), opened.team.getInnings(), season);
      break;
    case exportKind::games: writeGamesCsv(text, season); break;
    case exportKind::playerGames: writePlayerGamesCsv(text, season); break;
  }
  out << textForOutside(text.str(), opened.utf8);
  out.flush();
  if (!out) {
    err << "Unable to write the export.\n";
    return 1;
  }
  return 0;
}
