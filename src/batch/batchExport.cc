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
#include "batch/nameMatch.h"
#include "batch/pitchCountsCsv.h"
#include "reports/gameFigures.h"

namespace {

enum class exportKind { players, games, playerGames, pitchCounts };

struct exportWord {
  const char* word;
  exportKind kind;
};
const exportWord kExportWords[] = {
    {"players", exportKind::players},
    {"games", exportKind::games},
    {"player-games", exportKind::playerGames},
    {"pitch-counts", exportKind::pitchCounts},
};

struct exportArguments {
  exportKind kind = exportKind::players;
  std::optional<std::string> team;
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
  bool known = false;
  for (const exportWord& w : kExportWords)
    if (sameLetters(args[0], w.word)) {
      parsed.kind = w.kind;
      known = true;
    }
  if (!known) {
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
  parsed.splits = flags.splits;
  if (flags.has("--team")) parsed.team = flags["--team"];
  return parsed;
}

}  // namespace

std::string batchExportUsage() {
  return std::string(
             "Usage: scoreloft export players|games|player-games [--team NAME] [SPLITS]\n"
             "       scoreloft export pitch-counts [--team NAME] [--opponent] [SPLITS]\n"
             "\n"
             "Writes CSV (RFC 4180, UTF-8, a header row) to standard output: players one\n"
             "row per roster player with the season totals and rates, games one row per\n"
             "game, player-games one row per player per game he played in, pitch-counts\n"
             "one row per outing of our pitchers (with --opponent, of theirs too, and a\n"
             "Team column). --team may be left out when the directory holds one team.\n"
             "`man scoreloft` names every column.\n") +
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
    diagnostic(err) << kNoSplitGames << '\n';
    return 1;
  }
  if (parsed.kind == exportKind::players)
    writePlayersCsv(text, opened.team.getPlayerList(), opened.team.getInnings(), totals);
  if (parsed.kind == exportKind::pitchCounts && !writePitchCounts(text, opened, parsed, err)) return 1;
  return writeBatchText(out, err, text.str(), true, "Unable to write the export.") ? 0 : 1;
}
