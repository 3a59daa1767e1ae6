#include "storage/directoryScan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

bool matchesPattern(std::string_view name, std::string_view pattern) {
  if (name.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  return true;
}

namespace {

std::vector<std::string> scan(const std::string& directory, std::string_view pattern, bool regularOnly) {
  std::vector<std::string> found;
  const std::string dir = directory.empty() ? "/" : directory;
  const std::string prefix = dir == "/" ? dir : dir + "/";  // of an entry's path
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return found;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.' || !matchesPattern(name, pattern)) continue;
    if (regularOnly) {
      struct ::stat info {};
      const std::string path = prefix + name;
      if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    }
    found.push_back(name);
  }
  ::closedir(d);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::vector<std::string> scanDirectory(const std::string& directory, std::string_view pattern) {
  return scan(directory, pattern, true);
}

std::vector<std::string> scanDirectoryNames(const std::string& directory, std::string_view pattern) {
  return scan(directory, pattern, false);
}

bool listDirectory(const std::string& directory, std::vector<std::string>& names) {
  names.clear();
  DIR* d = ::opendir(directory.empty() ? "/" : directory.c_str());
  if (d == nullptr) return false;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return true;
}

bool isSymbolicLink(const std::string& path) {
  struct ::stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
