#include "app/startupDir.h"

#include <unistd.h>

#include <climits>
#include <vector>

std::string trimHelpDir(std::string directory) {
  if (!directory.empty() && directory.back() == '/') directory.pop_back();
  return directory;
}

std::optional<std::string> helpDirFromCwd(const char* cwd) {
  if (!cwd || cwd[0] != '/') return std::nullopt;
  return trimHelpDir(cwd);
}

std::optional<std::string> currentHelpDir() {
  std::vector<char> buf(PATH_MAX + 1);
  return helpDirFromCwd(getcwd(buf.data(), buf.size()));
}

std::string helpFilePath(const std::string& helpDir) { return helpDir + "/HELP.HLP"; }
