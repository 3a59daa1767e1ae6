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
// `allowed` at most once, and the split options when `withSplits`. Returns
// false with `problem` saying what is wrong in one sentence: a flag the form
// does not take ("<who> does not take \"--x\"."), a flag without a value, a
// flag given twice, a malformed split.
bool readBatchFlags(const std::vector<std::string>& args, std::size_t first, const std::vector<std::string>& allowed,
                    bool withSplits, const std::string& who, batchFlags& flags, std::string& problem);

// N of --game N: a whole number from 1 on, or 0 when it is not one.
std::size_t batchGameNumber(const std::string& text);

// Writes the program's `text` to `out` in its outside form (UTF-8 when
// `utf8`) and flushes. A text that did not reach its reader (a full disk, a
// closed pipe) is a failure a script must see: false after writing `failure`
// and a line end to `err`.
bool writeBatchText(std::ostream& out, std::ostream& err, const std::string& text, bool utf8, const char* failure);
