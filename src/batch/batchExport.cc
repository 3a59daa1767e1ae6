#include "batch/batchExport.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/batchPitching.h"
#include "batch/csvExport.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "batch/pitchCountsCsv.h"
#include "reports/gameFigures.h"

namespace {

enum class exportKind { players, games, playerGames, pitchCounts };

struct exportArguments {
  exportKind kind = exportKind::players;
  std::string team;
  gameSplits splits;
  bool opponents = false;  // --opponent: the pitch counts of the opponents' pitchers too
};

// The pitch counts of our pitchers, with the opponents' where asked.
bool writePitchCounts(std::ostream& text, batchTeam& opened, const exportArguments& parsed, std::ostream& err) {
  teamPitching pitching;
  if (!readTeamPitching(opened, err, pitching)) return false;
  std::vector<bool> wanted;
  if (parsed.splits.any())
    for (const gamePitching& game : pitching.season) wanted.push_back(parsed.splits.matches(game.item));
  writePitchCountsCsv(text, opened.team.getTeamName(), pitching.counts->getRules(), pitching.season, wanted,
                      parsed.opponents);
  return true;
}

std::optional<exportArguments> parseExportArguments(const std::vector<std::string>& args, std::string& problem) {
  exportArguments parsed;
  if (args.empty()) {
    problem = "Name what to export: players, games, player-games or pitch-counts.";
    return std::nullopt;
  }
  if (args[0] == "players") parsed.kind = exportKind::players;
  else if (args[0] == "games") parsed.kind = exportKind::games;
  else if (args[0] == "player-games") parsed.kind = exportKind::playerGames;
  else if (args[0] == "pitch-counts") parsed.kind = exportKind::pitchCounts;
  else {
    problem = "There is no export called \"" + args[0] + "\"; there are players, games, player-games and pitch-counts.";
    return std::nullopt;
  }
  // --opponent is a flag without a value, for the pitch counts alone.
  std::vector<std::string> words = args;
  const auto opponent = std::find(words.begin() + 1, words.end(), "--opponent");
  if (opponent != words.end()) {
    if (parsed.kind != exportKind::pitchCounts) {
      problem = "Only the pitch-counts export takes \"--opponent\".";
      return std::nullopt;
    }
    parsed.opponents = true;
    words.erase(opponent);
  }
  batchFlags flags;
  if (!readBatchFlags(words, 1, {"--team"}, true, "The export", flags, problem)) return std::nullopt;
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
  batchTeam& opened = *form.opened;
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
      case exportKind::pitchCounts: break;  // over the whole season below, for the rest
    }
  });
  if (!read) return 1;
  if (parsed.splits.any() && !anyGame) {
    err << kNoSplitGames << '\n';
    return 1;
  }
  if (parsed.kind == exportKind::players)
    writePlayersCsv(text, opened.team.getPlayerList(), opened.team.getInnings(), totals);
  if (parsed.kind == exportKind::pitchCounts && !writePitchCounts(text, opened, parsed, err)) return 1;
  return writeBatchText(out, err, text.str(), opened.utf8, "Unable to write the export.") ? 0 : 1;
}
