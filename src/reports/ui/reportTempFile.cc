#include "reports/ui/reportTempFile.h"

#include <fcntl.h>
#include <stdlib.h>

namespace {

int tryIn(const std::string& dir, std::string& path) {
  std::string pattern = dir;
  if (!pattern.empty() && pattern.back() != '/') pattern += '/';
  pattern += "TMPXXXXXX";
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) path = pattern;
  return fd;
}

}  // namespace

int makeReportTempFile(const std::string& tmpDir, const std::string& teamDir, const std::string& systemDir,
                       std::string& path) {
  path.clear();
  int fd = -1;
  if (!tmpDir.empty()) fd = tryIn(tmpDir, path);
  if (fd < 0 && !teamDir.empty()) fd = tryIn(teamDir, path);
  if (fd < 0) fd = tryIn("", path);
  if (fd < 0 && !systemDir.empty()) fd = tryIn(systemDir, path);
  return fd;
}
