#include "batch/batchLeaders.h"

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
                      problem)) {
    err << problem << '\n';
    return 2;
  }
  if (!flags.has("--team")) {
    err << "Name the team with --team.\n";
    return 2;
  }
  batchTeam opened;
  opened.utf8 = utf8;
  leadersOptions options = opened.settings.getLeadersRpt().values();
  leaderQualifiers qualifiers = qualifiersOf(options);
  if (!takeQualifierFlags(flags, qualifiers, problem)) {
    err << problem << '\n';
    return 2;
  }
  std::vector<gameFigures> season;
  if (!openTeamSeason(opened, flags["--team"], err, season)) return 1;
  if (season.empty()) {
    err << opened.games->noGamesText() << '\n';
    return 1;
  }
  std::vector<gameFigures> games;
  if (flags.splits.any()) {
    options[leadersWord::games] = selectedGames;
    for (const gameFigures& game : season)
      if (flags.splits.matches(game.item)) games.push_back(game);
    if (games.empty()) {
      err << kNoSplitGames << '\n';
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
