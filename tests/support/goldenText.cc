/*
 * Finds files below a source tree root that is looked up at each call, and reads them raw. Only
 * golden texts get their line ends converted; sourceFile hands the bytes over unchanged.
 */
#include "support/goldenText.h"

#include <cstdlib>

#include "reports/reportText.h"
#include "support/scratchDir.h"

#ifndef SCORELOFT_SOURCE_DIR
#define SCORELOFT_SOURCE_DIR ""
#endif

std::string reportEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') {
      result += kReportLineEnd;
    } else {
      result += c;
    }
  }
  return result;
}

namespace {

std::string sourcePath(const std::string& relative) {
  const char* root = std::getenv("SCORELOFT_SOURCE_DIR");
  // A variable that is set but empty counts as not set.
  return std::string(root && *root ? root : SCORELOFT_SOURCE_DIR) + "/" + relative;
}

}  // namespace

std::string sourceFile(const std::string& relative) { return readBytes(sourcePath(relative)); }

std::string golden(const std::string& name) {
  const std::string relative = "tests/reports/golden/" + name;
  const std::string text = sourceFile(relative);
  // An empty golden file is reported as missing too, since readBytes gives "" in both cases.
  if (text.empty()) return "(missing golden file " + sourcePath(relative) + ")";
  return reportEnds(text);
}
