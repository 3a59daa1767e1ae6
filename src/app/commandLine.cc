#include "app/commandLine.h"

#include <algorithm>
#include <ostream>

#include "app/version.h"
#include "batch/batchCheck.h"
#include "batch/batchExport.h"
#include "batch/batchFlags.h"
#include "batch/batchImport.h"
#include "batch/batchPitchers.h"
#include "batch/batchReport.h"
#include "batch/batchWeb.h"
#include "batch/nameMatch.h"
#include "records/controlFilter.h"
#include "records/textEncoding.h"

namespace {

// A batch form: its first word, what runs it, and its usage for FORM --help.
struct batchForm {
  const char* word;
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  std::string (*usage)();
};

const batchForm kForms[] = {
    {"report",
     [](const std::vector<std::string>& a, std::ostream& o, std::ostream& e) { return runBatchReport(a, o, e); },
     batchReportUsage},
    {"check", runBatchCheck, batchCheckUsage},
    {"export", runBatchExport, batchExportUsage},
    {"import", runBatchImport, batchImportUsage},
    {"pitchers", runBatchPitchers, batchPitchersUsage},
    {"web", runBatchWeb, batchWebUsage},
};

bool isVersionFlag(const std::string& arg) { return arg == "--version" || arg == "-V"; }

}  // namespace

std::string usageText() {
  return "Usage: scoreloft\n"
         "       scoreloft report roster|schedule|game [--team NAME] [--game N]\n"
         "       scoreloft report season-games|season-players [--team NAME] [SPLITS]\n"
         "       scoreloft report player-season [--team NAME] --player \"Last, First\"\n"
         "                 [SPLITS]\n"
         "       scoreloft report leaders [--team NAME] [QUALIFIERS] [SPLITS]\n"
         "       scoreloft check [--team NAME] [--game N] [SPLITS]\n"
         "       scoreloft export players|games|player-games [--team NAME] [SPLITS]\n"
         "       scoreloft export pitch-counts [--team NAME] [--opponent] [SPLITS]\n"
         "       scoreloft import events --team NAME --code CODE [--from YYYY-MM-DD]\n"
         "                 [--to YYYY-MM-DD] FILE...\n"
         "       scoreloft pitchers [--team NAME] [--on YYYY-MM-DD]\n"
         "       scoreloft web [--team NAME] --out DIR [QUALIFIERS] [SPLITS]\n"
         "       scoreloft FORM --help\n"
         "       scoreloft --help | -h | --version | -V\n"
         "\n"
         "SPLITS narrow the games: --from YYYY-MM-DD, --to YYYY-MM-DD,\n"
         "  --at home|away|neutral and --type conference|nonconference|tournament\n"
         "  (--at and --type may be given more than once).\n"
         "QUALIFIERS of the leaders' rates: --pa-per-game X (plate appearances) and\n"
         "  --ip-per-game X (innings) per team game, with one decimal.\n"
         "A value may follow its option after '=' (--team=Hawks); --team may be left\n"
         "out when the directory holds one team.\n"
         "\n"
         "Without arguments ScoreLoft starts on the team files of the current directory.\n"
         "report writes one report's text to standard output, with the options saved in\n"
         "SLRPTS.RPT of the current directory. check lists the figures of each game that\n"
         "cannot all be true (status 1 when it finds any). export writes CSV. web writes\n"
         "the season's web pages into DIR. import events takes the games of the team\n"
         "CODE from play-by-play event files into the team NAME (made when there is\n"
         "none). pitchers tells who may pitch on a date (today unless --on gives one)\n"
         "under the team's pitching rules.\n";
}

std::string versionText() { return std::string("scoreloft ") + kScoreloftVersion + "\n" + kScoreloftLicense + "\n"; }

std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& errOut) {
  if (args.empty()) return std::nullopt;
  // The messages quote arguments and names read from files: their control
  // characters reach the terminal as '?'.
  controlFilter errFilter(errOut.rdbuf(), localeIsUtf8());
  std::ostream err(&errFilter);
  const std::string& first = args.front();
  // A text that did not reach its reader (a full disk, a closed pipe) is a
  // failure a script must see, as with the reports.
  auto written = [&out, &err](const std::string& text) {
    out << text;
    out.flush();
    if (out) return 0;
    diagnostic(err) << "unable to write to standard output.\n";
    return 1;
  };
  if (args.size() == 1 && isHelpFlag(first)) return written(usageText());
  if (args.size() == 1 && isVersionFlag(first)) return written(versionText());
  for (const batchForm& form : kForms) {
    if (!sameLetters(first, form.word)) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (std::any_of(rest.begin(), rest.end(), isHelpFlag)) return written(form.usage());
    return form.run(rest, out, err);
  }
  // Name the first argument that is not understood: an extra one after
  // --help or --version, else the first.
  const bool known = isHelpFlag(first) || isVersionFlag(first);
  return usageProblem(err, "unknown argument '" + args[known ? 1 : 0] + "'");
}
