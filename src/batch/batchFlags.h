#pragma once
// What the batch forms share after their first word: `--flag value` pairs,
// the season splits, and writing the finished text out.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "batch/gameSplits.h"

struct batchFlags {
  std::map<std::string, std::string> values;  // the value of each flag given
  gameSplits splits;

  bool has(const std::string& flag) const { return values.count(flag) != 0; }
  const std::string& operator[](const std::string& flag) const { return values.at(flag); }
};

// Reads args[first] onwards as flags and their values into `flags`: each of
// `allowed` at most once, and the split options when `withSplits`; a value
// follows its flag as the next argument or after "=" ("--team=Hawks").
// Returns false with `problem` saying what is wrong in one sentence: a flag
// the form does not take ("<who> does not take \"--x\"."), a flag without a
// value, a flag given twice, a malformed split.
bool readBatchFlags(const std::vector<std::string>& args, std::size_t first, const std::vector<std::string>& allowed,
                    bool withSplits, const std::string& who, batchFlags& flags, std::string& problem);

// N of --game N: a whole number from 1 on, or 0 when it is not one.
std::size_t batchGameNumber(const std::string& text);

// Every diagnostic of the command line starts with this.
inline constexpr const char* kDiagnosticPrefix = "scoreloft: ";
// Where a malformed command line sends its user.
inline constexpr const char* kTryHelp = "Try 'scoreloft --help'.";

// Starts a diagnostic line on `err` (writes kDiagnosticPrefix) and returns
// `err` for the rest of it: diagnostic(err) << "..." << '\n'.
std::ostream& diagnostic(std::ostream& err);
// A command line that is not understood: `problem` as one diagnostic line,
// then kTryHelp on a line of its own. Returns 2, the status of that.
int usageProblem(std::ostream& err, const std::string& problem);

// Whether `arg` asks for the usage of a form: --help or -h.
bool isHelpFlag(const std::string& arg);

// Writes the program's `text` to `out` in its outside form (UTF-8 when
// `utf8`) and flushes. A text that did not reach its reader (a full disk, a
// closed pipe) is a failure a script must see: false after writing
// `failure` to `err` as a diagnostic.
bool writeBatchText(std::ostream& out, std::ostream& err, const std::string& text, bool utf8, const char* failure);
