#include "batch/batchImport.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "batch/batchTeam.h"
#include "batch/eventGames.h"
#include "batch/formStart.h"
#include "batch/gameSplits.h"
#include "batch/importPlan.h"
#include "batch/importWrite.h"
#include "records/textEncoding.h"
#include "storage/fileOps.h"

namespace {

struct importArguments {
  std::optional<std::string> team;  // as given (UTF-8 in a UTF-8 locale)
  std::optional<std::string> code;
  gameSplits dates;
  std::vector<std::string> files;
};

// Takes the flag args[i] and its value into `parsed` (i then at the value):
// false with `problem` when it is none of the import's, has no value or is
// given twice.
bool takeImportFlag(const std::vector<std::string>& args, std::size_t& i, importArguments& parsed,
                    std::string& problem) {
  std::string flag = args[i];
  std::optional<std::string> joined;  // the value of "--flag=value"
  if (const std::size_t equals = flag.find('='); equals != std::string::npos) {
    joined = flag.substr(equals + 1);
    flag.resize(equals);
  }
  if (flag != "--team" && flag != "--code" && flag != "--from" && flag != "--to") {
    problem = "The import does not take \"" + flag + "\".";
    return false;
  }
  if (!joined && i + 1 >= args.size()) {
    problem = flag + " needs a value.";
    return false;
  }
  const std::string value = joined ? *joined : args[++i];
  if (flag == "--from" || flag == "--to") return takeSplitOption(flag, value, parsed.dates, problem);
  std::optional<std::string>& given = flag == "--team" ? parsed.team : parsed.code;
  if (given) {
    problem = flag + " is given twice.";
    return false;
  }
  given = value;
  return true;
}

// What the arguments lack, or "" when they have all they need.
std::string missingArgument(const importArguments& parsed) {
  if (!parsed.team) return "Name the team with --team.";
  if (!parsed.code) return "Name the team's code in the event files with --code.";
  if (parsed.code->empty() || parsed.code->find_first_of(", \"") != std::string::npos)
    return "A team's code in the event files is one word, as \"LAN\".";
  if (parsed.files.empty()) return "Name the event files to import.";
  return {};
}

std::optional<importArguments> parseImportArguments(const std::vector<std::string>& args, std::string& problem) {
  if (args.empty() || args[0] != "events") {
    problem = args.empty() ? "Name what to import: events."
                           : "There is no import of \"" + args[0] + "\"; there is an import of events.";
    return std::nullopt;
  }
  importArguments parsed;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) != 0) {
      parsed.files.push_back(args[i]);
    } else if (!takeImportFlag(args, i, parsed, problem)) {
      return std::nullopt;
    }
  }
  problem = missingArgument(parsed);
  if (!problem.empty()) return std::nullopt;
  return parsed;
}

// "between 2020-07-23 and 2020-08-23", "from 2020-07-23 on", "" for no dates.
std::string datesText(const gameSplits& dates) {
  if (dates.from && dates.to) return " between " + isoDay(*dates.from) + " and " + isoDay(*dates.to);
  if (dates.from) return " from " + isoDay(*dates.from) + " on";
  if (dates.to) return " until " + isoDay(*dates.to);
  return "";
}

// Opens the team `name` of the current directory, or makes it, with its
// game directory.
bool openOrMakeTeam(batchTeam& opened, const std::string& name) {
  const std::vector<teamEntry>& teams = opened.teams.nameFileList();
  const auto found = std::find_if(teams.begin(), teams.end(), [&name](const teamEntry& e) { return e.name == name; });
  const StoreResult result =
      found != teams.end() ? opened.team.openTeamFile(found->fileName) : opened.teams.addTeam(name, 9, 0);
  if (result != StoreResult::ok) return false;
  opened.games = std::make_unique<gameFileMgr>(opened.team.getDirectory(), opened.team.getTeamFileName(), opened.team,
                                               opened.currentGame);
  return true;
}

}  // namespace

std::string batchImportUsage() {
  return "Usage: scoreloft import events --team NAME --code CODE [--from YYYY-MM-DD]\n"
         "                               [--to YYYY-MM-DD] FILE...\n"
         "\n"
         "Takes every game that the team with the code CODE played in the play-by-play\n"
         "event FILEs (between the dates given) into the team NAME of the current\n"
         "directory, made when there is none: its players onto the roster, the game into\n"
         "the schedule, its plays beside its game file and the figures of their replay\n"
         "into the game file. The same files imported again change nothing.\n";
}

int runBatchImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<importArguments> parsed = readFormArguments(args, parseImportArguments, err);
  if (!parsed) return 2;
  batchTeam opened;
  const std::optional<std::string> teamName = textFromOutside(*parsed->team, opened.utf8);
  if (!teamName || teamName->empty() || teamName->size() > slTmFile::teamNameMax) {
    return usageProblem(err,
                        "A team's name has 1 to " + std::to_string(slTmFile::teamNameMax) + " characters of Latin-1.");
  }
  const std::string shownTeam = textForOutside(*teamName, opened.utf8);

  // Every file is read before anything is written.
  const eventSelection wanted{*parsed->code, parsed->dates.from, parsed->dates.to};
  eventGamesRead read;
  for (const std::string& file : parsed->files) {
    std::string text;
    if (!readWholeFile(file, kMostEventFileBytes, text)) {
      diagnostic(err) << textForOutside(file, opened.utf8)
                      << ": the file cannot be read, or is larger than any event file.\n";
      return 1;
    }
    readEventGames(file, text, wanted, read);
  }
  orderEventGames(read);
  for (const std::string& refusal : read.refused) diagnostic(err) << textForOutside(refusal, opened.utf8) << '\n';
  if (read.games.empty()) {
    diagnostic(err) << "The files hold no game of " << textForOutside(*parsed->code, opened.utf8)
                    << datesText(parsed->dates) << " to import.";
    if (!read.teams.empty()) {
      err << "  Teams in them:";
      for (std::size_t i = 0; i < read.teams.size(); ++i)
        err << (i ? ", " : " ") << textForOutside(read.teams[i], opened.utf8);
      err << '.';
    }
    err << '\n';
    return 1;
  }

  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  if (!openOrMakeTeam(opened, *teamName)) return 1;
  gameFileMgr& games = *opened.games;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < games.getScheduleList().size(); ++i) paths.push_back(games.schedulePath(i));
  const importPlan plan =
      planImport(read.games, *parsed->code, *teamName, opened.team.getPlayerList(), games.getScheduleList(), paths);
  importCounts counts;
  const bool written = writeImport(plan, opened.team, games, opened.currentGame, counts);
  if (!plan.stopped.empty()) diagnostic(err) << textForOutside(plan.stopped, opened.utf8) << '\n';
  out << "Imported " << counts.added + counts.changed + counts.unchanged << " game"
      << (counts.added + counts.changed + counts.unchanged == 1 ? "" : "s") << " of "
      << textForOutside(*parsed->code, opened.utf8) << " into \"" << shownTeam << "\": " << counts.added << " added, "
      << counts.changed << " changed, " << counts.unchanged << " as they were; " << counts.players << " player"
      << (counts.players == 1 ? "" : "s") << " added to the roster.\n";
  out.flush();
  const bool complete = written && read.refused.empty() && plan.stopped.empty() && !sink.failed;
  return complete ? 0 : 1;
}
