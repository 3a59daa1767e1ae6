#include "batch/batchExport.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/csvExport.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "reports/gameFigures.h"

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
  batchFlags flags;
  if (!readBatchFlags(args, 1, {"--team"}, true, "The export", flags, problem)) return std::nullopt;
  if (!flags.has("--team")) {
    problem = "Name the team with --team.";
    return std::nullopt;
  }
  parsed.splits = flags.splits;
  parsed.team = flags["--team"];
  return parsed;
}

}  // namespace

int runBatchExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  seasonForm<exportArguments> form;
  switch (form.start(args, parseExportArguments, err)) {
    case formStart::ready: break;
    case formStart::badArguments: return 2;
    case formStart::unreadable: return 1;
  }
  const exportArguments& parsed = *form.args;
  const batchTeam& opened = *form.opened;
  // The rows a game at a time: each game is let go once written; the
  // players' rows come from their totals after the last game.
  std::ostringstream text;
  std::vector<playerSeasonTotals> totals = noSeasonTotals(opened.team.getPlayerList());
  if (parsed.kind == exportKind::games) writeGamesCsvHeader(text);
  if (parsed.kind == exportKind::playerGames) writePlayerGamesCsvHeader(text);
  bool anyGame = false;
  const bool read = form.forEachGame([&](gameFigures&& game) {
    if (!parsed.splits.matches(game.item)) return;
    anyGame = true;
    switch (parsed.kind) {
      case exportKind::players: addToSeasonTotals(totals, game); break;
      case exportKind::games: writeGameCsvRow(text, game); break;
      case exportKind::playerGames: writePlayerGameCsvRows(text, game); break;
    }
  });
  if (!read) return 1;
  if (parsed.splits.any() && !anyGame) {
    err << kNoSplitGames << '\n';
    return 1;
  }
  if (parsed.kind == exportKind::players)
    writePlayersCsv(text, opened.team.getPlayerList(), opened.team.getInnings(), totals);
  return writeBatchText(out, err, text.str(), opened.utf8, "Unable to write the export.") ? 0 : 1;
}
