#include "storage/fileChanges.h"

#include <deque>
#include <utility>

namespace {

// The latest changes, oldest first; an empty path stands for unnamed files.
constexpr std::size_t kRemembered = 256;
std::uint64_t changes = 0;
std::deque<std::string> latest;

void note(std::string path) {
  ++changes;
  latest.push_back(std::move(path));
  if (latest.size() > kRemembered) latest.pop_front();
}

}  // namespace

std::uint64_t fileChangeCount() { return changes; }

void noteFileChange(const std::string& path) { note(path.empty() ? std::string("?") : path); }

void noteFileChange() { note(std::string()); }

bool filesChangedSince(std::uint64_t seen, std::vector<std::string>& paths) {
  paths.clear();
  if (seen > changes) return false;
  const std::uint64_t count = changes - seen;
  if (count > latest.size()) return false;
  for (std::size_t i = latest.size() - static_cast<std::size_t>(count); i < latest.size(); ++i) {
    if (latest[i].empty()) return false;
    paths.push_back(latest[i]);
  }
  return true;
}
