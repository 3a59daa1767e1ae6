#include "kit/dirModel.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

std::vector<std::string> splitPath(std::string_view path) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    if (j > i) parts.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

std::string joinPath(const std::vector<std::string>& parts, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += "/" + parts[i];
  return out.empty() ? "/" : out;
}

std::string messageFor(int err) {
  if (err == EACCES || err == EPERM) return "Access to that directory is denied.";
  return "Invalid directory.";
}

}  // namespace

std::vector<TDirItem> directoryTree(const std::string& dir) {
  std::vector<std::string> parts = splitPath(dir);
  std::vector<TDirItem> items;
  items.push_back({"/", "/", 0, parts.empty(), false});
  for (size_t i = 0; i < parts.size(); ++i)
    items.push_back({parts[i], joinPath(parts, i + 1), static_cast<int>(i + 1), i + 1 == parts.size(), false});
  const std::string base = joinPath(parts, parts.size());
  const std::string prefix = base == "/" ? base : base + "/";  // of a subdirectory's path
  std::vector<std::string> subdirs;
  if (DIR* d = opendir(base.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name.empty() || name[0] == '.') continue;
      std::string path = prefix + name;
      struct stat st;
      if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) subdirs.push_back(name);
    }
    closedir(d);
  }
  std::sort(subdirs.begin(), subdirs.end());
  for (const std::string& name : subdirs)
    items.push_back({name, prefix + name, static_cast<int>(parts.size() + 1), false, false});
  if (!subdirs.empty()) items.back().lastChild = true;
  return items;
}

std::string resolveDirName(std::string_view typed, const std::string& base) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  std::vector<std::string> parts;
  if (typed.empty() || typed.front() != '/') parts = splitPath(base);
  for (std::string& p : splitPath(typed)) {
    if (p == ".") continue;
    if (p == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(std::move(p));
  }
  return joinPath(parts, parts.size());
}

std::string currentDirectory() {
  std::string buf(4096, '\0');
  if (!getcwd(buf.data(), buf.size())) return "/";
  buf.resize(buf.find('\0'));
  return buf;
}

std::string checkDirectory(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return messageFor(errno);
  if (!S_ISDIR(st.st_mode)) return messageFor(ENOTDIR);
  if (access(path.c_str(), X_OK) != 0) return messageFor(errno);
  return "";
}

std::string changeDirectory(const std::string& path) {
  std::string problem = checkDirectory(path);
  if (!problem.empty()) return problem;
  if (chdir(path.c_str()) != 0) return messageFor(errno);
  return "";
}
