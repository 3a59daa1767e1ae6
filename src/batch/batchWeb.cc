#include "batch/batchWeb.h"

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
// page. `args` alternate between flags and their values.
std::string splitWords(const std::vector<std::string>& args) {
  std::string words;
  for (std::size_t i = 0; i + 1 < args.size(); i += 2)
    if (isSplitOption(args[i])) words += (words.empty() ? "" : ", ") + args[i].substr(2) + " " + args[i + 1];
  return words;
}

}  // namespace

std::string batchWebUsage() {
  return std::string("usage: scoreloft web --team NAME --out DIR [--pa-per-game X] [--ip-per-game X] ") + kSplitUsage;
}

int runBatchWeb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  batchFlags flags;
  std::string problem;
  if (!readBatchFlags(args, 0, {"--team", "--out", kPlateAppearancesFlag, kInningsFlag}, true, "The web form", flags,
                      problem)) {
    err << problem << '\n';
    return 2;
  }
  if (!flags.has("--team") || !flags.has("--out")) {
    err << (flags.has("--team") ? "Name the folder of the pages with --out." : "Name the team with --team.") << '\n';
    return 2;
  }
  batchTeam opened;
  siteRequest request;
  request.qualifiers = qualifiersOf(opened.settings.getLeadersRpt().values());
  if (!takeQualifierFlags(flags, request.qualifiers, problem)) {
    err << problem << '\n';
    return 2;
  }
  request.boxScore = opened.settings.getGmRpt().values();
  request.playerSeason = opened.settings.getPSRpt().values();
  request.weights = opened.settings.getRteRec().values();

  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  if (!opened.open(flags["--team"], err)) return 1;
  const std::vector<scheduleItem>& schedule = opened.games->getScheduleList();
  if (flags.splits.any()) {
    const gameSplits splits = flags.splits;
    std::size_t matching = 0;
    for (const scheduleItem& item : schedule) matching += splits.matches(item) ? 1 : 0;
    if (matching == 0) {
      err << kNoSplitGames << '\n';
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
    err << outcome.message << '\n';
    return 1;
  }
  if (!outcome.message.empty()) err << outcome.message << '\n';
  out << "Wrote the " << files.size() << " files of the season's web pages to " << folder << ".\n";
  out.flush();
  return 0;
}
