#include "batch/batchPitchers.h"

#include <optional>
#include <ostream>
#include <sstream>

#include "batch/batchFlags.h"
#include "batch/batchPitching.h"
#include "batch/formStart.h"
#include "pitching/seasonPitching.h"
#include "reports/pitcherAvailabilityReport.h"

namespace {

struct pitchersArguments {
  std::optional<std::string> team;
  std::optional<dayNumber> on;
};

std::optional<pitchersArguments> parsePitchersArguments(const std::vector<std::string>& args, std::string& problem) {
  batchFlags flags;
  if (!readBatchFlags(args, 0, {"--team", "--on"}, false, "scoreloft pitchers", flags, problem)) return std::nullopt;
  pitchersArguments parsed;
  if (flags.has("--team")) parsed.team = flags["--team"];
  if (flags.has("--on")) {
    dayNumber day = 0;
    if (!readIsoDate(flags["--on"], day)) {
      problem = "--on takes a date as YYYY-MM-DD, not \"" + flags["--on"] + "\".";
      return std::nullopt;
    }
    parsed.on = day;
  }
  return parsed;
}

}  // namespace

std::string batchPitchersUsage() {
  return "Usage: scoreloft pitchers [--team NAME] [--on YYYY-MM-DD]\n"
         "\n"
         "Writes the Pitcher Availability report: each roster pitcher who pitched in\n"
         "the days the team's pitching rules look back, his outings, the rest they\n"
         "call for, and whether he may pitch on the date (today unless --on gives\n"
         "one). Status 0 after the report, 1 when the team or its files cannot be\n"
         "read or it has no pitching rules, 2 for a malformed command line. --team\n"
         "may be left out when the directory holds one team.\n";
}

int runBatchPitchers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<pitchersArguments> parsed = readFormArguments(args, parsePitchersArguments, err);
  if (!parsed) return 2;
  batchTeam opened;
  {
    streamMessageSink sink(err);
    ScopedMessageSink guard(sink);
    switch (opened.openNamed(parsed->team, err)) {
      case teamOpening::opened: break;
      case teamOpening::refused: return 1;
      case teamOpening::unnamed: return usageProblem(err, opened.nameTheTeam());
    }
  }
  teamPitching pitching;
  if (!readTeamPitching(opened, err, pitching)) return 1;
  if (!pitching.counts->getRules()) {
    diagnostic(err) << kNoPitchingRules << '\n';
    return 1;
  }
  std::ostringstream text;
  writeAvailabilityReport(text, opened.team.getTeamName(), *pitching.counts->getRules(), opened.team.getPlayerList(),
                          pitching.season, parsed->on.value_or(localToday()));
  return writeBatchText(out, err, text.str(), opened.utf8, "Unable to write the report.") ? 0 : 1;
}
