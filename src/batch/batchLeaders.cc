#include "batch/batchLeaders.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchTeam.h"
#include "records/tenths.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/seasonLeadersReport.h"

bool takeQualifierFlags(const batchFlags& flags, leaderQualifiers& qualifiers, std::string& problem) {
  for (auto [flag, tenths] :
       {std::pair{kPlateAppearancesFlag, &qualifiers.plateAppearances}, std::pair{kInningsFlag, &qualifiers.innings}}) {
    if (!flags.has(flag)) continue;
    std::optional<std::uint16_t> value = tenthsFromText(flags[flag], kMostQualifierTenths);
    if (!value) {
      problem = std::string(flag) + " takes a number from 0 to " + tenthsText(kMostQualifierTenths) +
                " with at most one decimal, not \"" + flags[flag] + "\".";
      return false;
    }
    *tenths = *value;
  }
  return true;
}

int runBatchLeaders(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool utf8) {
  batchFlags flags;
  std::string problem;
  if (!readBatchFlags(args, 1, {"--team", kPlateAppearancesFlag, kInningsFlag}, true, "The leaders report", flags,
                      problem))
    return usageProblem(err, problem);
  batchTeam opened;
  opened.utf8 = utf8;
  leadersOptions options = opened.settings.getLeadersRpt().values();
  leaderQualifiers qualifiers = qualifiersOf(options);
  if (!takeQualifierFlags(flags, qualifiers, problem)) return usageProblem(err, problem);
  std::vector<gameFigures> season;
  std::optional<std::string> team;
  if (flags.has("--team")) team = flags["--team"];
  switch (openTeamSeason(opened, team, err, season)) {
    case teamOpening::opened: break;
    case teamOpening::refused: return 1;
    case teamOpening::unnamed: return usageProblem(err, opened.nameTheTeam());
  }
  if (season.empty()) {
    diagnostic(err) << opened.games->noGamesText() << '\n';
    return 1;
  }
  std::vector<gameFigures> games;
  if (flags.splits.any()) {
    options[leadersWord::games] = selectedGames;
    for (const gameFigures& game : season)
      if (flags.splits.matches(game.item)) games.push_back(game);
    if (games.empty()) {
      diagnostic(err) << kNoSplitGames << '\n';
      return 1;
    }
  } else {
    schedList set;
    fillGameSet(*opened.games, options[leadersWord::games], set);
    games = gamesInSet(season, set);
  }
  std::ostringstream text;
  writeLeadersReport(text, options, opened.team.getTeamName(),
                     leadersOfSeason(opened.team.getPlayerList(), opened.team.getInnings(), games, qualifiers));
  return writeBatchText(out, err, text.str(), utf8, "Unable to write the report.") ? 0 : 1;
}
