/*
 * Gives tests a place of their own on the disk and small helpers to fill and inspect it.
 * ScratchDir makes the directory in its constructor and removes the tree in its destructor;
 * ScopedWorkingDir remembers the current directory and returns to it. A guard inside a ScratchDir
 * must be destroyed first, so it is declared after it. File system errors are mostly swallowed, so
 * tests ask made() or entered().
 */
#include "support/scratchDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Gives the owner every permission on |dir| and every directory below it, so
// that a tree a test locked can be removed.
void unlockTree(const fs::path& dir) {
  std::error_code ignored;
  // This comes before the listing, because a directory without read and search permission cannot
  // be walked. Links are skipped below, so nothing outside the tree has its permissions changed.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (fs::directory_iterator it(dir, ignored), end; !ignored && it != end; it.increment(ignored))
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) unlockTree(it->path());
}

}  // namespace

ScratchDir::ScratchDir(const std::string& tag, const std::string& parent) {
  std::error_code error;
  fs::path temp = parent.empty() ? fs::temp_directory_path(error) : fs::path(parent);
  if (error) temp = "/tmp";
  // mkdtemp needs the six X at the end and writes the final name over them, so the string must be
  // modifiable.
  std::string pattern = (temp / (tag + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return;
  const fs::path canonical = fs::canonical(pattern, error);
  path_ = error ? pattern : canonical.string();
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  // Locked directories cannot be emptied, so this has to run before remove_all.
  unlockTree(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchDir::makeDir(const std::string& relative) const {
  const std::string made = file(relative);
  std::error_code ignored;
  fs::create_directories(made, ignored);
  return made;
}

void ScratchDir::touch(const std::string& relative) const { std::ofstream(file(relative), std::ios::binary); }

std::vector<std::string> ScratchDir::names() const {
  std::vector<std::string> out;
  std::error_code ignored;
  for (fs::directory_iterator it(path_, ignored), end; !ignored && it != end; it.increment(ignored))
    out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& directory) {
  std::error_code error;
  previous_ = fs::current_path(error).string();
  // If the starting directory is unknown, chdir is not tried, since the destructor could not undo
  // it.
  entered_ = !error && ::chdir(directory.c_str()) == 0;
}

ScopedWorkingDir::ScopedWorkingDir() {
  std::error_code error;
  previous_ = fs::current_path(error).string();
  entered_ = !error;
}

ScopedWorkingDir::~ScopedWorkingDir() {
  // A test that cannot go back would run every later one in the wrong place.
  if (entered_ && ::chdir(previous_.c_str()) != 0) std::abort();
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool fileExists(const std::string& path) {
  struct ::stat info {};
  return ::stat(path.c_str(), &info) == 0;
}
