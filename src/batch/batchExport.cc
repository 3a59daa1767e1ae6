#include "batch/batchExport.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/csvExport.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "batch/nameMatch.h"
#include "reports/gameFigures.h"

namespace {

enum class exportKind { players, games, playerGames };

struct exportWord {
  const char* word;
  exportKind kind;
};
const exportWord kExportWords[] = {
    {"players", exportKind::players},
    {"games", exportKind::games},
    {"player-games", exportKind::playerGames},
};

struct exportArguments {
  exportKind kind = exportKind::players;
  std::optional<std::string> team;
  gameSplits splits;
};

std::optional<exportArguments> parseExportArguments(const std::vector<std::string>& args, std::string& problem) {
  exportArguments parsed;
  if (args.empty()) {
    problem = "Name what to export: players, games or player-games.";
    return std::nullopt;
  }
  bool known = false;
  for (const exportWord& w : kExportWords)
    if (sameLetters(args[0], w.word)) {
      parsed.kind = w.kind;
      known = true;
    }
  if (!known) {
    problem = "There is no export called \"" + args[0] + "\"; there are players, games and player-games.";
    return std::nullopt;
  }
  batchFlags flags;
  if (!readBatchFlags(args, 1, {"--team"}, true, "The export", flags, problem)) return std::nullopt;
  parsed.splits = flags.splits;
  if (flags.has("--team")) parsed.team = flags["--team"];
  return parsed;
}

}  // namespace

std::string batchExportUsage() {
  return std::string(
             "Usage: scoreloft export players|games|player-games [--team NAME] [SPLITS]\n"
             "\n"
             "Writes CSV (RFC 4180, UTF-8, a header row) to standard output: players one\n"
             "row per roster player with the season totals and rates, games one row per\n"
             "game, player-games one row per player per game he played in. --team may be\n"
             "left out when the directory holds one team. `man scoreloft` names every\n"
             "column.\n") +
         kSplitUsage;
}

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
    diagnostic(err) << kNoSplitGames << '\n';
    return 1;
  }
  if (parsed.kind == exportKind::players)
    writePlayersCsv(text, opened.team.getPlayerList(), opened.team.getInnings(), totals);
  return writeBatchText(out, err, text.str(), true, "Unable to write the export.") ? 0 : 1;
}
