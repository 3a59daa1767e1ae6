#include "app/commandLine.h"

#include <ostream>

#include "app/version.h"
#include "reports/batchCheck.h"
#include "reports/batchReport.h"

std::string usageText() {
  return "Usage: scoreloft\n"
         "       scoreloft report roster|schedule|game|season-games|season-players|player-season\n"
         "                 --team NAME [--game N] [--player \"Last, First\"]\n"
         "       scoreloft check --team NAME [--game N]\n"
         "       scoreloft --help | --version\n"
         "\n"
         "Without arguments ScoreLoft starts on the team files of the current directory.\n"
         "The report form writes one report's text to standard output, with the options\n"
         "saved in SLRPTS.RPT of the current directory.\n";
}

std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  const std::string& first = args.front();
  if (args.size() == 1 && (first == "--help" || first == "-h")) {
    out << usageText();
    return 0;
  }
  if (args.size() == 1 && first == "--version") {
    out << "scoreloft " << kScoreloftVersion << "\n";
    return 0;
  }
  if (first == "report") return runBatchReport(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  if (first == "check") return runBatchCheck(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  // Name the first argument that is not understood: an extra one after
  // --help or --version, else the first.
  bool known = first == "--help" || first == "-h" || first == "--version";
  err << "scoreloft: unknown argument '" << args[known ? 1 : 0] << "'\n" << usageText();
  return 2;
}
