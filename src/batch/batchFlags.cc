#include "batch/batchFlags.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "records/textEncoding.h"

namespace {

std::string notTaken(const std::string& who, const std::string& flag) {
  return who + " does not take \"" + flag + "\".";
}

}  // namespace

bool readBatchFlags(const std::vector<std::string>& args, std::size_t first, const std::vector<std::string>& allowed,
                    bool withSplits, const std::string& who, batchFlags& flags, std::string& problem) {
  for (std::size_t i = first; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> joined;  // the value of "--flag=value"
    if (const std::size_t equals = flag.find('='); flag.rfind("--", 0) == 0 && equals != std::string::npos) {
      joined = flag.substr(equals + 1);
      flag.resize(equals);
    }
    const bool split = withSplits && isSplitOption(flag);
    if (!split && std::find(allowed.begin(), allowed.end(), flag) == allowed.end()) {
      problem = notTaken(who, flag);
      return false;
    }
    if (!joined && i + 1 >= args.size()) {
      problem = flag + " needs a value.";
      return false;
    }
    const std::string value = joined ? *joined : args[++i];
    if (split) {
      if (!takeSplitOption(flag, value, flags.splits, problem)) return false;
      continue;
    }
    if (!flags.values.emplace(flag, value).second) {
      problem = flag + " is given twice.";
      return false;
    }
  }
  return true;
}

std::size_t batchGameNumber(const std::string& text) {
  if (text.empty() || text.size() > 3) return 0;
  std::size_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

std::ostream& diagnostic(std::ostream& err) { return err << kDiagnosticPrefix; }

int usageProblem(std::ostream& err, const std::string& problem) {
  diagnostic(err) << problem << '\n' << kTryHelp << '\n';
  return 2;
}

bool isHelpFlag(const std::string& arg) { return arg == "--help" || arg == "-h"; }

bool writeBatchText(std::ostream& out, std::ostream& err, const std::string& text, bool utf8, const char* failure) {
  out << textForOutside(text, utf8);
  out.flush();
  if (out) return true;
  diagnostic(err) << failure << '\n';
  return false;
}
