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
  std::string team;
  std::optional<dayNumber> on;
};

std::optional<pitchersArguments> parsePitchersArguments(const std::vector<std::string>& args, std::string& problem) {
  batchFlags flags;
  if (!readBatchFlags(args, 0, {"--team", "--on"}, false, "scoreloft pitchers", flags, problem)) return std::nullopt;
  if (!flags.has("--team")) {
    problem = "Name the team with --team.";
    return std::nullopt;
  }
  pitchersArguments parsed{flags["--team"], std::nullopt};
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

int runBatchPitchers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<pitchersArguments> parsed = readFormArguments(args, parsePitchersArguments, err);
  if (!parsed) return 2;
  batchTeam opened;
  {
    streamMessageSink sink(err);
    ScopedMessageSink guard(sink);
    if (!opened.open(parsed->team, err)) return 1;
  }
  teamPitching pitching;
  if (!readTeamPitching(opened, err, pitching)) return 1;
  if (!pitching.counts->getRules()) {
    err << kNoPitchingRules << '\n';
    return 1;
  }
  std::ostringstream text;
  writeAvailabilityReport(text, opened.team.getTeamName(), *pitching.counts->getRules(), opened.team.getPlayerList(),
                          pitching.season, parsed->on.value_or(localToday()));
  return writeBatchText(out, err, text.str(), opened.utf8, "Unable to write the report.") ? 0 : 1;
}
