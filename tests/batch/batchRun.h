#pragma once
// One run of the batch report form in the current directory: its status and
// what it wrote to each stream.

#include <sstream>
#include <string>
#include <vector>

#include "batch/batchReport.h"

struct batchResult {
  int status;
  std::string out;
  std::string err;
};

inline batchResult runBatch(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = runBatchReport(args, out, err);
  return {status, out.str(), err.str()};
}
