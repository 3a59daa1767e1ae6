#include "app/startupDir.h"

#include <unistd.h>

#include <climits>
#include <vector>

std::string trimHelpDir(std::string directory) {
  if (!directory.empty() && directory.back() == '/') directory.pop_back();
  return directory;
}

std::string currentHelpDir() {
  std::vector<char> buf(PATH_MAX + 1);
  if (!getcwd(buf.data(), buf.size())) return {};
  return trimHelpDir(buf.data());
}

std::string helpFilePath(const std::string& helpDir) { return helpDir + "/HELP.HLP"; }
