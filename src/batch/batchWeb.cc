#include "batch/batchWeb.h"

#include <optional>
#include <ostream>

#include "batch/batchFlags.h"
#include "batch/batchLeaders.h"
#include "batch/batchTeam.h"
#include "batch/gameSplits.h"
#include "reports/seasonLeadersReport.h"
#include "web/siteFiles.h"
#include "web/siteModel.h"
#include "web/sitePublish.h"

namespace {

// "from 2026-03-01, at home": the split options as given, for the index
// page. `args` are flags, each with its value after it or after "=".
std::string splitWords(const std::vector<std::string>& args) {
  std::string words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    if (const std::size_t equals = flag.find('='); equals != std::string::npos) {
      value = flag.substr(equals + 1);
      flag.resize(equals);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    }
    if (isSplitOption(flag)) words += (words.empty() ? "" : ", ") + flag.substr(2) + " " + value;
  }
  return words;
}

}  // namespace

std::string batchWebUsage() {
  return std::string(
             "Usage: scoreloft web [--team NAME] --out DIR [--pa-per-game X] [--ip-per-game X]\n"
             "                     [SPLITS]\n"
             "\n"
             "Writes the season's web pages into DIR, with the columns of the Team Game and\n"
             "Player Season options and the leaders' qualifiers saved in SLRPTS.RPT of the\n"
             "current directory (the flags give the qualifiers of this run). --team may be\n"
             "left out when the directory holds one team.\n") +
         kSplitUsage;
}

int runBatchWeb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  batchFlags flags;
  std::string problem;
  if (!readBatchFlags(args, 0, {"--team", "--out", kPlateAppearancesFlag, kInningsFlag}, true, "The web form", flags,
                      problem))
    return usageProblem(err, problem);
  if (!flags.has("--out")) return usageProblem(err, "Name the folder of the pages with --out.");
  batchTeam opened;
  siteRequest request;
  request.qualifiers = qualifiersOf(opened.settings.getLeadersRpt().values());
  if (!takeQualifierFlags(flags, request.qualifiers, problem)) return usageProblem(err, problem);
  request.boxScore = opened.settings.getGmRpt().values();
  request.playerSeason = opened.settings.getPSRpt().values();
  request.weights = opened.settings.getRteRec().values();

  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  std::optional<std::string> team;
  if (flags.has("--team")) team = flags["--team"];
  switch (opened.openNamed(team, err)) {
    case teamOpening::opened: break;
    case teamOpening::refused: return 1;
    case teamOpening::unnamed: return usageProblem(err, opened.nameTheTeam());
  }
  const std::vector<scheduleItem>& schedule = opened.games->getScheduleList();
  if (flags.splits.any()) {
    const gameSplits splits = flags.splits;
    std::size_t matching = 0;
    for (const scheduleItem& item : schedule) matching += splits.matches(item) ? 1 : 0;
    if (matching == 0) {
      diagnostic(err) << kNoSplitGames << '\n';
      return 1;
    }
    request.includes = [splits](const scheduleItem& item) { return splits.matches(item); };
    request.coverage = "These pages cover " + std::to_string(matching) + " of the " + std::to_string(schedule.size()) +
                       " games of the schedule (" + splitWords(args) + ").";
  }
  seasonSite site;
  if (!gatherSite(opened.team, *opened.games, request, site) || sink.failed) return 1;
  const std::vector<siteFile> files = buildSite(site);
  const std::string& folder = flags["--out"];
  const publishOutcome outcome = publishSite(folder, opened.team.getTeamName(), files);
  if (outcome.result != publishResult::written) {
    diagnostic(err) << outcome.message << '\n';
    return 1;
  }
  if (!outcome.message.empty()) diagnostic(err) << outcome.message << '\n';
  out << "Wrote the " << files.size() << " files of the season's web pages to " << folder << ".\n";
  out.flush();
  return 0;
}
