#include "app/commandLine.h"

#include <ostream>

#include "app/version.h"
#include "batch/batchCheck.h"
#include "batch/batchExport.h"
#include "batch/batchReport.h"
#include "batch/batchWeb.h"
#include "records/controlFilter.h"
#include "records/textEncoding.h"

std::string usageText() {
  return "Usage: scoreloft\n"
         "       scoreloft report roster|schedule|game --team NAME [--game N]\n"
         "       scoreloft report season-games|season-players --team NAME [SPLITS]\n"
         "       scoreloft report player-season --team NAME --player \"Last, First\"\n"
         "                 [SPLITS]\n"
         "       scoreloft report leaders --team NAME [QUALIFIERS] [SPLITS]\n"
         "       scoreloft check --team NAME [--game N] [SPLITS]\n"
         "       scoreloft export players|games|player-games --team NAME [SPLITS]\n"
         "       scoreloft web --team NAME --out DIR [QUALIFIERS] [SPLITS]\n"
         "       scoreloft --help | --version\n"
         "\n"
         "SPLITS narrow the games: --from YYYY-MM-DD, --to YYYY-MM-DD,\n"
         "  --at home|away|neutral and --type conference|nonconference|tournament\n"
         "  (--at and --type may be given more than once).\n"
         "QUALIFIERS of the leaders' rates: --pa-per-game X (plate appearances) and\n"
         "  --ip-per-game X (innings) per team game, with one decimal.\n"
         "\n"
         "Without arguments ScoreLoft starts on the team files of the current directory.\n"
         "report writes one report's text to standard output, with the options saved in\n"
         "SLRPTS.RPT of the current directory. check lists the figures of each game that\n"
         "cannot all be true (status 1 when it finds any). export writes CSV. web writes\n"
         "the season's web pages into DIR.\n";
}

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
    err << "scoreloft: unable to write to standard output.\n";
    return 1;
  };
  if (args.size() == 1 && (first == "--help" || first == "-h")) return written(usageText());
  if (args.size() == 1 && first == "--version") return written(std::string("scoreloft ") + kScoreloftVersion + "\n");
  if (first == "report") return runBatchReport(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  if (first == "check") return runBatchCheck(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  if (first == "export") return runBatchExport(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  if (first == "web") return runBatchWeb(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  // Name the first argument that is not understood: an extra one after
  // --help or --version, else the first.
  bool known = first == "--help" || first == "-h" || first == "--version";
  err << "scoreloft: unknown argument '" << args[known ? 1 : 0] << "'\n" << usageText();
  return 2;
}
