#include "app/presetFolders.h"

#include <algorithm>

#include "app/startupDir.h"

std::vector<std::string> pitchPresetFolders(const std::string& helpDir, const std::string& programDir) {
  std::vector<std::string> folders = {trimHelpDir(helpDir) + "/pitching"};
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  if (!programDir.empty()) {
    const std::string dir = trimHelpDir(programDir);
    const std::size_t slash = dir.rfind('/');
    if (slash != std::string::npos) add(dir.substr(0, slash) + "/share/scoreloft/pitching");
    add(dir + "/pitching");
  }
  return folders;
}
